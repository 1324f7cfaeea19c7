#pragma once

// A decoration worn by a face; `Last` is a count.
enum class FaceDeco { None, Kirakira, Sweat, Shock, Gray, Sigh, Smoke, Last };

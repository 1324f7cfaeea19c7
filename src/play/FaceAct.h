#pragma once

// A face's motion; `Last` is a count.
enum class FaceAct { None, Flying, Shake, BigShake, Kurukuru, Sink, Jump, Doya, Launch, Thrown, ZoomOut, Last };

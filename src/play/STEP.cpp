/*
 * Gives the name of a quiz step by using the enum's number as an index into a constant table. The
 * table and the enum are separate lists, so they have to be changed together.
 */
#include "play/STEP.h"

#include <array>

std::string_view StepName(STEP step) {
    // The order must follow the enum values 0 to 25; ENTER_ANSWERING, for instance, is 12 and sits
    // at index 12. Too many names do not compile, but too few would leave empty names at the end
    // without an error.
    static constexpr std::array<std::string_view, 26> NAMES = {"NONE",
                                                               "START_QZ_0",
                                                               "START_QZ_1",
                                                               "START_QZ_2",
                                                               "COUNTDOWN",
                                                               "WATCH",
                                                               "MAIN",
                                                               "BEFORE_SUB_COLLECT",
                                                               "SUB_COLLECT",
                                                               "SUB_START",
                                                               "SUB_TIMEUP",
                                                               "TIMEUP",
                                                               "ENTER_ANSWERING",
                                                               "ANSWERING",
                                                               "EXIT_ANSWERING",
                                                               "BEFORE_COLANS",
                                                               "BEFORE_WRONG",
                                                               "COLANS",
                                                               "PRESENT_COLANS_1",
                                                               "PRESENT_COLANS_2",
                                                               "PRESENT_COLANS_3",
                                                               "PRESENT_COLANS_4",
                                                               "PRESENT_COLANS_5",
                                                               "GETSCORE",
                                                               "AFTER_GETSCORE",
                                                               "FINISHED"};
    // A negative value becomes a huge unsigned number, so the single comparison below rejects both
    // ends of the range. The returned view points to a string literal and stays valid for the
    // whole run.
    const auto i = static_cast<size_t>(step);
    return i < NAMES.size() ? NAMES[i] : std::string_view();
}

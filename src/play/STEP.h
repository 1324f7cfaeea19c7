#pragma once

#include <cstdint>
#include <string_view>

// The steps of the quiz screen, entered only through MainMan::SetStep. The values are fixed:
// the per-frame dispatch and MainMan::IsGameActive depend on them.
enum class STEP : std::int32_t {
    NONE = 0,                // idle while a quiz is prepared
    START_QZ_0 = 1,          // intro window opens with the question label
    START_QZ_1 = 2,          // intro typed one character at a time
    START_QZ_2 = 3,          // intro window settles; the question is set up
    COUNTDOWN = 4,           // 3, 2, 1 before the first question
    WATCH = 5,               // something to remember is shown first
    MAIN = 6,                // a question runs
    BEFORE_SUB_COLLECT = 7,  // pause before a buzzer right answer is scored (non-stop)
    SUB_COLLECT = 8,         // a right answer was scored; the question winds down
    SUB_START = 9,           // banner of the next sub-question
    SUB_TIMEUP = 10,         // a sub-question ran out of points
    TIMEUP = 11,             // a single-question quiz ran out of points
    ENTER_ANSWERING = 12,    // a player took the buzzer
    ANSWERING = 13,          // the buzzing player answers against a tick counter
    EXIT_ANSWERING = 14,     // answering is over; the question goes on
    BEFORE_COLANS = 15,      // pause before a buzzer right answer is presented
    BEFORE_WRONG = 16,       // nothing enters it
    COLANS = 17,             // both players are marked
    PRESENT_COLANS_1 = 18,   // the unanswered players are shown timed out
    PRESENT_COLANS_2 = 19,   // the right-answer heading
    PRESENT_COLANS_3 = 20,   // drum roll
    PRESENT_COLANS_4 = 21,   // the right answer
    PRESENT_COLANS_5 = 22,   // nothing enters it
    GETSCORE = 23,           // points counted out to the right players
    AFTER_GETSCORE = 24,     // pause after the count-out
    FINISHED = 25,           // closing banner
};

// The value's name ("MAIN"); "" for a value outside the enum.
std::string_view StepName(STEP step);

# The marking, flash and memory quizzes reached from the title through the menu: a copy of the
# game's scene whose director puts the mode first in a one-quiz play, against a computer
# opponent. Headless, seeded, on a fresh settings folder, pictures into the build folder; an
# error line fails a run.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Scenes/Main.yaml)
file(READ ${CMAKE_SOURCE_DIR}/assets/Scenes/Main.yaml buttons_scene)
foreach(mode Saiten Syunpatsu Kioku)
  string(TOLOWER ${mode} lower)
  string(REPLACE "testQz: None" "testQz: ${mode}" one "${buttons_scene}")
  string(REPLACE "oneQuiz: false" "oneQuiz: true" one "${one}")
  file(WRITE ${CMAKE_BINARY_DIR}/quiz-${lower}.yaml "${one}")
  add_test(NAME QuizScript.${lower}-clean COMMAND ${CMAKE_COMMAND} -E rm -rf
    ${CMAKE_BINARY_DIR}/test-profile-quiz-${lower} ${CMAKE_BINARY_DIR}/quiz-shots-${lower})
  set_tests_properties(QuizScript.${lower}-clean PROPERTIES FIXTURES_SETUP quiz-${lower}-clean)
  add_test(NAME QuizScript.${lower} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND kanji-quiz --headless --seed 31 --lang ja --scene ${CMAKE_BINARY_DIR}/quiz-${lower}.yaml
      --profile-dir ${CMAKE_BINARY_DIR}/test-profile-quiz-${lower} --out ${CMAKE_BINARY_DIR}/quiz-shots-${lower}
      --script tests/data/scripts/quiz-${lower}.txt)
  set_tests_properties(QuizScript.${lower} PROPERTIES FIXTURES_REQUIRED quiz-${lower}-clean
    FAIL_REGULAR_EXPRESSION "\\[E\\] ")
endforeach()

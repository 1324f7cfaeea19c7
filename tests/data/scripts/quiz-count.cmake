# The sheep count of the arithmetic edition, reached from the title through the menu: a copy
# of the game's scene whose director puts it first in a one-quiz play. Headless, seeded, on a
# fresh settings folder; an error line fails the run.
if(TARGET sansu-quiz)
  file(READ ${CMAKE_SOURCE_DIR}/assets/Scenes/Main.yaml count_scene)
  string(REPLACE "testQz: None" "testQz: Count" count_scene "${count_scene}")
  string(REPLACE "oneQuiz: false" "oneQuiz: true" count_scene "${count_scene}")
  file(WRITE ${CMAKE_BINARY_DIR}/quiz-count.yaml "${count_scene}")
  add_test(NAME QuizScript.count-clean COMMAND ${CMAKE_COMMAND} -E rm -rf
    ${CMAKE_BINARY_DIR}/test-profile-quiz-count ${CMAKE_BINARY_DIR}/quiz-shots-count)
  set_tests_properties(QuizScript.count-clean PROPERTIES FIXTURES_SETUP quiz-count-clean)
  add_test(NAME QuizScript.count WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND sansu-quiz --headless --seed 5 --lang ja --scene ${CMAKE_BINARY_DIR}/quiz-count.yaml
      --profile-dir ${CMAKE_BINARY_DIR}/test-profile-quiz-count --out ${CMAKE_BINARY_DIR}/quiz-shots-count
      --script tests/data/scripts/quiz-count.txt)
  set_tests_properties(QuizScript.count PROPERTIES FIXTURES_REQUIRED quiz-count-clean
    FAIL_REGULAR_EXPRESSION "\\[E\\] ")
endif()

# The time-sense duel of the arithmetic edition, reached from the title through the menu: a copy
# of the game's scene whose director puts it first in a one-quiz play. Headless, seeded, on a
# fresh settings folder; an error line fails the run.
if(TARGET sansu-quiz)
  file(READ ${CMAKE_SOURCE_DIR}/assets/Scenes/Main.yaml jikan_scene)
  string(REPLACE "testQz: None" "testQz: Jikan" jikan_scene "${jikan_scene}")
  string(REPLACE "oneQuiz: false" "oneQuiz: true" jikan_scene "${jikan_scene}")
  file(WRITE ${CMAKE_BINARY_DIR}/quiz-jikan.yaml "${jikan_scene}")
  add_test(NAME QuizScript.jikan-clean COMMAND ${CMAKE_COMMAND} -E rm -rf
    ${CMAKE_BINARY_DIR}/test-profile-quiz-jikan ${CMAKE_BINARY_DIR}/quiz-shots-jikan)
  set_tests_properties(QuizScript.jikan-clean PROPERTIES FIXTURES_SETUP quiz-jikan-clean)
  add_test(NAME QuizScript.jikan WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND sansu-quiz --headless --seed 5 --lang ja --scene ${CMAKE_BINARY_DIR}/quiz-jikan.yaml
      --profile-dir ${CMAKE_BINARY_DIR}/test-profile-quiz-jikan --out ${CMAKE_BINARY_DIR}/quiz-shots-jikan
      --script tests/data/scripts/quiz-jikan.txt)
  set_tests_properties(QuizScript.jikan PROPERTIES FIXTURES_REQUIRED quiz-jikan-clean
    FAIL_REGULAR_EXPRESSION "\\[E\\] ")
endif()

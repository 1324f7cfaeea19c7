# The face panels' and the result screen's demonstrations: seeded one-quiz plays against a
# computer, headless, each on a settings folder of its own that starts empty; an error line
# fails a run. The result's run ends on the menu with the play recorded.
kq_one_quiz_scene(${CMAKE_BINARY_DIR}/one-quiz-saiten.yaml Saiten)
foreach(name faces-play result-play)
  add_test(NAME FacesScript.${name}-clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/test-profile-${name})
  set_tests_properties(FacesScript.${name}-clean PROPERTIES FIXTURES_SETUP ${name}-clean)
  add_test(NAME FacesScript.${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND kanji-quiz --headless --seed 11 --lang ja --scene ${CMAKE_BINARY_DIR}/one-quiz-saiten.yaml
      --profile-dir ${CMAKE_BINARY_DIR}/test-profile-${name} --script tests/data/scripts/${name}.txt)
  set_tests_properties(FacesScript.${name} PROPERTIES FIXTURES_REQUIRED ${name}-clean
    FAIL_REGULAR_EXPRESSION "\\[E\\] ")
endforeach()
# The result's run leaves one recorded play in its settings.
add_test(NAME FacesScript.result-play-recorded
  COMMAND ${CMAKE_COMMAND} -DFILE=${CMAKE_BINARY_DIR}/test-profile-result-play/settings.txt
    -P ${CMAKE_SOURCE_DIR}/tests/data/played-once.cmake)
set_tests_properties(FacesScript.result-play-recorded PROPERTIES DEPENDS FacesScript.result-play
  FIXTURES_REQUIRED result-play-clean)

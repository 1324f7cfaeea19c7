# One-quiz plays of the grid search, the compound balloons and the detective quiz, reached from
# the title through the menu's settings: the game's scene, headless, seeded, each on a settings
# folder of its own that starts empty; an error line or a failed expect fails a run.
set(touch_args --headless --seed 7 --lang en)
foreach(name sagashi balloons detective)
  add_test(NAME ModeScript.${name}-clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/test-profile-${name})
  set_tests_properties(ModeScript.${name}-clean PROPERTIES FIXTURES_SETUP ${name}-clean)
  add_test(NAME ModeScript.${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND kanji-quiz ${touch_args} --profile-dir ${CMAKE_BINARY_DIR}/test-profile-${name}
      --out ${CMAKE_BINARY_DIR}/mode-shots --script tests/data/scripts/${name}.txt)
  set_tests_properties(ModeScript.${name} PROPERTIES FIXTURES_REQUIRED ${name}-clean
    FAIL_REGULAR_EXPRESSION "\\[E\\] ")
endforeach()

# The menu's demonstration runs: the game's scene, headless, seeded, each on a settings folder of
# its own that starts empty; an error line fails a run.
set(menu_args --headless --seed 7 --lang en)
set(menu_fail "\\[E\\] ")
foreach(name menu-play menu-settings menu-continue)
  add_test(NAME MenuScript.${name}-clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/test-profile-${name})
  set_tests_properties(MenuScript.${name}-clean PROPERTIES FIXTURES_SETUP ${name}-clean)
endforeach()
foreach(name menu-play menu-settings)
  add_test(NAME MenuScript.${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND kanji-quiz ${menu_args} --profile-dir ${CMAKE_BINARY_DIR}/test-profile-${name}
      --script tests/data/scripts/${name}.txt)
  set_tests_properties(MenuScript.${name} PROPERTIES FIXTURES_REQUIRED ${name}-clean
    FAIL_REGULAR_EXPRESSION "${menu_fail}")
endforeach()
# Two runs on one settings folder: the second finds the play that the first left.
foreach(run 1 2)
  add_test(NAME MenuScript.menu-continue-${run} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND kanji-quiz ${menu_args} --profile-dir ${CMAKE_BINARY_DIR}/test-profile-menu-continue
      --script tests/data/scripts/menu-continue-${run}.txt)
endforeach()
set_tests_properties(MenuScript.menu-continue-1 PROPERTIES FIXTURES_REQUIRED menu-continue-clean
  FIXTURES_SETUP menu-continue-saved FAIL_REGULAR_EXPRESSION "${menu_fail}")
set_tests_properties(MenuScript.menu-continue-2 PROPERTIES FIXTURES_REQUIRED "menu-continue-clean;menu-continue-saved"
  FAIL_REGULAR_EXPRESSION "${menu_fail}")

# The monkey: seeded random presses, typing and keys across every screen the game reaches, on a
# fresh settings folder; a crash, a sanitizer report or an error line fails the run, and the
# test's name carries its seed.
foreach(seed 1 2 3)
  set(script ${CMAKE_BINARY_DIR}/monkey-${seed}.txt)
  file(READ ${CMAKE_SOURCE_DIR}/tests/data/scripts/monkey.txt monkey_text)
  string(REPLACE "SEED" "${seed}" monkey_text "${monkey_text}")
  file(WRITE ${script} "${monkey_text}")
  add_test(NAME Monkey.seed-${seed}-clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/test-profile-monkey-${seed})
  set_tests_properties(Monkey.seed-${seed}-clean PROPERTIES FIXTURES_SETUP monkey-${seed}-clean)
  add_test(NAME Monkey.seed-${seed} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND kanji-quiz --headless --seed ${seed} --profile-dir ${CMAKE_BINARY_DIR}/test-profile-monkey-${seed}
      --script ${script})
  set_tests_properties(Monkey.seed-${seed} PROPERTIES FIXTURES_REQUIRED monkey-${seed}-clean
    FAIL_REGULAR_EXPRESSION "\\[E\\] " TIMEOUT 900)
endforeach()

# Each edition from its title to its menu in both languages, headless and seeded, on a settings
# folder of its own that starts empty, with pictures into the build folder; an error line or a
# failed expect fails a run.
foreach(exe kanji-quiz kanji2-quiz sansu-quiz)
  if(NOT TARGET ${exe})
    continue()
  endif()
  foreach(lang ja en)
    set(run ${exe}-${lang})
    add_test(NAME EditionTitle.${run}-clean COMMAND ${CMAKE_COMMAND} -E rm -rf
      ${CMAKE_BINARY_DIR}/test-profile-title-${run} ${CMAKE_BINARY_DIR}/edition-title/${run})
    set_tests_properties(EditionTitle.${run}-clean PROPERTIES FIXTURES_SETUP title-${run}-clean)
    add_test(NAME EditionTitle.${run} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMAND ${exe} --headless --seed 3 --lang ${lang} --profile-dir ${CMAKE_BINARY_DIR}/test-profile-title-${run}
        --out ${CMAKE_BINARY_DIR}/edition-title/${run} --script tests/data/scripts/edition-title.txt)
    set_tests_properties(EditionTitle.${run} PROPERTIES FIXTURES_REQUIRED title-${run}-clean
      FAIL_REGULAR_EXPRESSION "\\[E\\] ")
  endforeach()
endforeach()

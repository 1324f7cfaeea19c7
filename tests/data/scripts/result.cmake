# The result screen's demonstrations in both languages, each a one-quiz play from the title
# through the menu on a scene written from the game's own (see kq_one_quiz_scene), headless and
# seeded, on a settings folder of its own, with pictures into the build folder; an error line
# or a failed expect fails a run.
#   result-idle   the marking quiz between two players on one device who never answer: both
#                 prizes drawn with "no answer", a tie, the sudden death announced
#   result-medal  the time-sense duel won against the first computer: the medal, share
#   result-review the marking quiz lost to the first computer with the review switch on and a
#                 store page set: share, the review request, the collection challenge
kq_one_quiz_scene(${CMAKE_BINARY_DIR}/result-saiten.yaml Saiten)
kq_one_quiz_scene(${CMAKE_BINARY_DIR}/result-jikan.yaml Jikan)
kq_one_quiz_scene(${CMAKE_BINARY_DIR}/result-review.yaml Saiten "testReview: false" "testReview: true")
set(result_runs "result-idle:kanji-quiz:result-saiten:5" "result-medal:sansu-quiz:result-jikan:5"
                "result-review:kanji-quiz:result-review:11")
foreach(entry ${result_runs})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 script)
  list(GET parts 1 exe)
  list(GET parts 2 scene)
  list(GET parts 3 seed)
  if(NOT TARGET ${exe})
    continue()
  endif()
  foreach(lang ja en)
    set(run ${script}-${lang})
    set(profile ${CMAKE_BINARY_DIR}/test-profile-${run})
    set(setup ${CMAKE_COMMAND} -E rm -rf ${profile} ${CMAKE_BINARY_DIR}/result-shots/${run})
    add_test(NAME ResultScript.${run}-clean COMMAND ${setup})
    if(script STREQUAL "result-review")
      # A store page to send the review to.
      add_test(NAME ResultScript.${run}-store COMMAND ${CMAKE_COMMAND} -E copy
        ${CMAKE_SOURCE_DIR}/tests/data/scripts/review-settings.txt ${profile}/settings.txt)
      set_tests_properties(ResultScript.${run}-store PROPERTIES DEPENDS ResultScript.${run}-clean
        FIXTURES_SETUP ${run}-clean)
    endif()
    set_tests_properties(ResultScript.${run}-clean PROPERTIES FIXTURES_SETUP ${run}-clean)
    add_test(NAME ResultScript.${run} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMAND ${exe} --headless --seed ${seed} --lang ${lang} --scene ${CMAKE_BINARY_DIR}/${scene}.yaml
        --profile-dir ${profile} --out ${CMAKE_BINARY_DIR}/result-shots/${run}
        --script tests/data/scripts/${script}.txt)
    set_tests_properties(ResultScript.${run} PROPERTIES FIXTURES_REQUIRED ${run}-clean
      FAIL_REGULAR_EXPRESSION "\\[E\\] ")
  endforeach()
endforeach()

# The title screen's demonstrations: the game's scene, headless, seeded, each from a settings
# folder of its own that starts empty; an error line or a failed expect fails a run. The plain
# run is made twice with pictures, which must be alike.
foreach(name title title-tap)
  set(repeat OFF)
  if(name STREQUAL "title")
    set(repeat ON)
  endif()
  add_test(NAME TitleScript.${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:kanji-quiz> -DSCRIPT=tests/data/scripts/${name}.txt
      -DSEED=18 -DOUT=${CMAKE_BINARY_DIR}/title-script/${name} -DREPEAT=${repeat}
      -P ${CMAKE_SOURCE_DIR}/tests/data/scripts/title/run.cmake)
endforeach()

# The headless runner writes one picture every N frames: 120 frames at every 60 give two.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${RUNNER} --headless --profile-dir ${OUT}/profile --scene ${SCENE}
                        --frames 120 --out ${OUT} --screenshot-every 60
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the runner failed (${rc})")
endif()
file(GLOB shots ${OUT}/*.png)
list(LENGTH shots count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected 2 pictures in ${OUT}, found ${count}: ${shots}")
endif()
foreach(shot ${shots})
  file(SIZE ${shot} size)
  if(size LESS 10000)
    message(FATAL_ERROR "${shot} is too small to hold the fixture scene (${size} bytes)")
  endif()
endforeach()

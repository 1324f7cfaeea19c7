# The sheep count of the arithmetic edition in a one-quiz play.
if(TARGET sansu-quiz)
  kq_one_quiz_script(sansu-quiz Count 5)
endif()

# The time-sense duel of the arithmetic edition in a one-quiz play.
if(TARGET sansu-quiz)
  kq_one_quiz_script(sansu-quiz Jikan 5)
endif()

# The marking, flash and memory quizzes, each in a one-quiz play against a computer opponent.
foreach(mode Saiten Syunpatsu Kioku)
  kq_one_quiz_script(kanji-quiz ${mode} 31)
endforeach()

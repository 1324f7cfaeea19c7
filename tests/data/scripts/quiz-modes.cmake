# The hidden-subject and fill-the-hole quizzes, each in a one-quiz play.
foreach(mode Mienai Anaume)
  kq_one_quiz_script(kanji-quiz ${mode} 23)
endforeach()

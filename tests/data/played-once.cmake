# Fails unless the settings file FILE records exactly one play and no play left to continue.
file(READ ${FILE} settings)
if(NOT settings MATCHES "i\tplayCnt\t1\n")
  message(FATAL_ERROR "playCnt is not 1 in ${FILE}")
endif()
if(NOT settings MATCHES "i\tqzNum\t-1\n")
  message(FATAL_ERROR "a play is still saved in ${FILE}")
endif()
# The seeded play is lost to the first computer opponent at grade 1.
if(NOT settings MATCHES "s\tRes0_1\t1,0,0\n")
  message(FATAL_ERROR "the loss against the first opponent at grade 1 is not recorded in ${FILE}")
endif()

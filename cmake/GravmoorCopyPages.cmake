# Copies the page shell's files (web/) into the site, when the folder exists.
if(IS_DIRECTORY "${FROM}")
  file(COPY "${FROM}/" DESTINATION "${TO}")
endif()

# Run by the dystrybucja target: makes the distribution folder CEL afresh from the
# installer INSTALATOR, the game GRA, the texts in TEKSTY, the pictures OBRAZY and the help
# pages POMOC (lists separated by ";"); PAKUJ packs the archive.
file(REMOVE_RECURSE "${CEL}")
file(MAKE_DIRECTORY "${CEL}/Resource")
file(COPY "${INSTALATOR}" DESTINATION "${CEL}")
file(COPY "${TEKSTY}/lang_qv.ini" "${TEKSTY}/index_lic.html" DESTINATION "${CEL}")
file(COPY ${OBRAZY} DESTINATION "${CEL}/Resource")
file(COPY_FILE "${GRA}" "${CEL}/control.bk_")

# The archive holds the game's files as they lie in the game's folder: help/...
set(pakowanie "${CEL}.pakowanie")
file(REMOVE_RECURSE "${pakowanie}")
file(MAKE_DIRECTORY "${pakowanie}/help")
file(COPY ${POMOC} DESTINATION "${pakowanie}/help")
execute_process(
  COMMAND "${PAKUJ}" "${CEL}/qv.cab" .
  WORKING_DIRECTORY "${pakowanie}"
  RESULT_VARIABLE wynik)
file(REMOVE_RECURSE "${pakowanie}")
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "qv.cab could not be packed")
endif()

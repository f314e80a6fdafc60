# Run by the dystrybucja target: makes the distribution folder CEL afresh from the
# installer INSTALATOR, the game GRA, its icon IKONA, the uninstaller ODINSTALATOR, the
# browser module PRZEGLADARKA (may be empty), the texts in TEKSTY, the pictures OBRAZY and
# the help pages POMOC (lists separated by ";"); PAKUJ packs the archive; AKTUALIZACJE lists
# the files the game's self-update needs beside it (the release key and the services'
# addresses). QT_WTYCZKI, QT_PROGRAMY_POMOCNICZE, QT_DANE and QT_TLUMACZENIA are Qt's
# folders on this machine.
include("${CMAKE_CURRENT_LIST_DIR}/DolaczBiblioteki.cmake")

file(REMOVE_RECURSE "${CEL}")
file(MAKE_DIRECTORY "${CEL}/Resource")
file(COPY "${INSTALATOR}" DESTINATION "${CEL}")
file(COPY "${TEKSTY}/lang_qv.ini" "${TEKSTY}/index_lic.html" DESTINATION "${CEL}")
file(COPY ${OBRAZY} DESTINATION "${CEL}/Resource")
file(COPY_FILE "${GRA}" "${CEL}/control.bk_")
file(COPY "${ODINSTALATOR}" DESTINATION "${CEL}")
get_filename_component(nazwa_instalatora "${INSTALATOR}" NAME)
DolaczBiblioteki("${CEL}" PROGRAMY "${CEL}/${nazwa_instalatora}" WTYCZKI ${WTYCZKI_INSTALATORA})

# The archive holds the game's files as they lie in the game's folder: help/..., the icon
# its shortcuts show, the libraries and plugins the game needs, the browser module.
set(pakowanie "${CEL}.pakowanie")
file(REMOVE_RECURSE "${pakowanie}")
file(MAKE_DIRECTORY "${pakowanie}/help")
file(COPY ${POMOC} DESTINATION "${pakowanie}/help")
file(COPY ${AKTUALIZACJE} DESTINATION "${pakowanie}")
file(COPY_FILE "${IKONA}" "${pakowanie}/quorvane.png")
if(PRZEGLADARKA)
  file(COPY "${PRZEGLADARKA}" DESTINATION "${pakowanie}")
endif()
# The uninstaller lies beside the game and uses its libraries.
DolaczBiblioteki("${pakowanie}" PROGRAMY "${GRA}" "${ODINSTALATOR}" WTYCZKI ${WTYCZKI_GRY})
execute_process(
  COMMAND "${PAKUJ}" "${CEL}/qv.cab" .
  WORKING_DIRECTORY "${pakowanie}"
  RESULT_VARIABLE wynik)
file(REMOVE_RECURSE "${pakowanie}")
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "qv.cab could not be packed")
endif()

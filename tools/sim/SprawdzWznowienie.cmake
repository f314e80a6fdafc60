# A game saved during a bid and resumed plays on move for move as the game it was saved
# from. Run with cmake -DSIM=... -DRULES=... -DLEVELS=... -DSEED=... -DSTEP=... -P.
#  1. the whole game, as the plain simulator plays it;
#  2. the same game saved after move STEP: its transcript must be the whole game's, so
#     saving changed nothing;
#  3. the saved file resumed: its transcript must be the end of the whole game's, from the
#     move after the save;
#  4. the saved file damaged (a hand index past the four results) must be refused.
function(uruchom wynik)
  execute_process(COMMAND ${SIM} ${ARGN} RESULT_VARIABLE kod OUTPUT_VARIABLE wyjscie ERROR_VARIABLE bledy)
  set(${wynik} ${kod} PARENT_SCOPE)
  set(${wynik}_tekst "${wyjscie}${bledy}" PARENT_SCOPE)
endfunction()

set(gra --rules ${RULES} --levels ${LEVELS} --hands-per-game 4 --seed ${SEED})
set(zapis "${CMAKE_CURRENT_BINARY_DIR}/wznowienie_${RULES}.ini")
set(cala "${CMAKE_CURRENT_BINARY_DIR}/wznowienie_${RULES}_cala.txt")
set(zapisana "${CMAKE_CURRENT_BINARY_DIR}/wznowienie_${RULES}_zapisana.txt")
set(wznowiona "${CMAKE_CURRENT_BINARY_DIR}/wznowienie_${RULES}_wznowiona.txt")

uruchom(kod ${gra} --games 1 --transcript ${cala})
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "the whole game failed: ${kod_tekst}")
endif()
uruchom(kod ${gra} --save-at ${STEP} ${zapis} --transcript ${zapisana})
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "the saved game failed: ${kod_tekst}")
endif()
uruchom(kod --load ${zapis} --transcript ${wznowiona})
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "the resumed game failed: ${kod_tekst}")
endif()

file(READ ${cala} tekstCalej)
file(READ ${zapisana} tekstZapisanej)
file(READ ${wznowiona} tekstWznowionej)
file(READ ${zapis} tekstZapisu)
if(NOT tekstZapisanej STREQUAL tekstCalej)
  message(FATAL_ERROR "saving changed the game: ${zapisana} differs from ${cala}")
endif()
if(NOT tekstZapisu MATCHES "\nstan=licytacja\n")
  message(FATAL_ERROR "the game was not saved during a bid")
endif()
string(LENGTH "${tekstCalej}" dlugoscCalej)
string(LENGTH "${tekstWznowionej}" dlugoscWznowionej)
if(dlugoscWznowionej EQUAL 0 OR NOT dlugoscWznowionej LESS dlugoscCalej OR tekstWznowionej MATCHES "^PARTIA")
  message(FATAL_ERROR "the resumed game did not start in the middle of a hand")
endif()
math(EXPR poczatek "${dlugoscCalej} - ${dlugoscWznowionej}")
string(SUBSTRING "${tekstCalej}" ${poczatek} -1 koniecCalej)
if(NOT koniecCalej STREQUAL tekstWznowionej)
  message(FATAL_ERROR "the resumed game ${wznowiona} is not the end of the whole game ${cala}")
endif()

string(REGEX REPLACE "\nnrPartii=[0-9]+\n" "\nnrPartii=7\n" tekstZepsuty "${tekstZapisu}")
file(WRITE ${zapis} "${tekstZepsuty}")
uruchom(kod --load ${zapis})
if(NOT kod EQUAL 1 OR NOT kod_tekst MATCHES "nrPartii = 7")
  message(FATAL_ERROR "a damaged save was not refused: ${kod} ${kod_tekst}")
endif()

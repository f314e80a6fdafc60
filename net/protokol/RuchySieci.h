#pragma once
// The play commands of FROM_PLAY and GAME_DATA_UPDATE as the engine's moves: read from a
// message's fields, and run through the turn controller's move operations.
#include <string>
#include <string_view>
#include <vector>

#include "engine/play/WalidatorRuchow.h"

class TFOknoRozgrywka;

enum class OdczytRuchu { ruch, nieznane, blad };

// The move of command polecenie with its arguments (after the command: seat and argument,
// as the message has them; DALEJ in a host's update carries none and acts on the active
// seat). nieznane: no play command; blad: a field missing or not a number.
OdczytRuchu CzytajRuch(std::string_view polecenie, const std::vector<std::string>& argumenty, int aktywny, KRuch& ruch);

// The relay's line of a move checked on the host: "DALEJ" alone, "ZGLOS_RIICHI;" seat, the
// others command ";" seat ";" argument.
std::string LiniaPrzekazania(std::string_view polecenie, const KRuch& ruch, std::string_view argument);

// Runs the move through the controller's operation.
void WykonajRuch(TFOknoRozgrywka& sterownik, const KRuch& ruch);

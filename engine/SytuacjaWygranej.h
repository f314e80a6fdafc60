#pragma once
// How the current hand is being won: the game record's win-situation flags. The record
// (KRozgrywka) carries them as its own fields by deriving from this struct, so bonus
// detection and scoring can take the flags alone, and tests can state them in one line.

struct KSytuacjaWygranej {
    bool czyOstatniZMuru = false;             // won on the last tile of the wall
    bool czyPoWymianie = false;               // won on a kong's replacement tile
    bool czyOstatniZTypu = false;             // the winning tile was the last of its kind
    bool czyCzekanieBrzegowe = false;         // edge wait (1-2 waiting on 3, 8-9 on 7)
    bool czyCzekanieZamkniete = false;        // closed wait (the middle of a chow)
    bool czyCzekaniePojedyncze = false;       // single wait on the pair
    bool czyWygranaZMuru = false;             // won on a drawn tile
    bool czyWygranaPoKongu = false;           // won right after a kong
    bool czyBlogoslawienstwoNiebios = false;  // dealer's win on the deal
    bool czyBlogoslawienstwoZiemii = false;   // win on the first draw
    bool czyBlogoslawienstwoLudzi = false;    // win on the first discard
    bool czyRiichi = false;                   // the winner has declared riichi
    bool czyOstatniOdrzucony = false;         // won on the last discard of the hand
    bool czyKradziezKonga = false;            // robbing a kong
    bool czyNagashiMangan = false;
    bool czyDwudrozneOczekiwanie = false;  // two-sided wait
};

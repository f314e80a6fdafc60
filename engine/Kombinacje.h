#pragma once
// k-element subsets of 0..n-1 in lexicographic order, for any n: the same order as the
// letter combinations of GenerujKombinacje, without a table that caps the pool size.
#include <span>

// Fills indeksy with the first subset 0, 1, ..., k-1.
void PierwszaKombinacja(std::span<int> indeksy);
// Moves indeksy to the next subset of 0..n-1 in lexicographic order; false after the last.
bool NastepnaKombinacja(std::span<int> indeksy, int n);

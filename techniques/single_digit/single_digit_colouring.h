#pragma once
// Shared frame of the colouring techniques: digits by placement count, conjugate marks
// of one digit, the dropping of two-cell clusters, and the spreading of two colours over
// a cluster. Searches go in column order.

#include <array>
#include <string>
#include <vector>

#include "core/technique.h"

namespace single_digit {

// Record indices in column order (column 1 top to bottom, then column 2, ...).
const std::array<int, 81>& columnOrder();

// Digits placed 1..maxCount times, fewest first, equal counts by value.
std::vector<int> digitsByPlacement(const CellTable& t, int maxCount);

// The other place of d in the unit of `kind` through cell id, when the unit has exactly
// two places; 0 otherwise.
int conjugateOf(const CellTable& t, int id, int kind, int d);

// Sets the conjugate marks g1..g3 and the link count g4 of digit d on every cell (all
// other cells 0), then drops the two-cell clusters. Leaves the table in column order.
// Returns the number of linked cells left.
int markConjugates(CellTable& t, int d);

// Colouring of the clusters of one digit: colour 1 or 2 per record, the expanded mark,
// the cluster cell list and the last expanded cell.
struct ClusterColouring {
    int d = 0;
    std::array<int, 81> colour{};
    std::array<bool, 81> expanded{};
    int visit = 0;
    int last = -1;     // record of the last expanded cell
    std::string list;  // ids of the current cluster in visiting order

    // Starts a cluster at record r with colour c (visiting order 1).
    void start(CellTable& t, int r, int c);
    // Spreads the colours of cluster n from its coloured cells, the first unexpanded
    // coloured cell in column order first; cluster number ap1 := n on expansion.
    void spread(CellTable& t, int n);
    // Cluster 1: started in colour 1 at the first cell in column order with one link (else
    // the first linked cell) and spread.
    void firstCluster(CellTable& t);
};

// First record in column order matching pred, or -1.
template <class Pred>
int firstInColumns(const CellTable& t, Pred&& pred) {
    for (int r : columnOrder())
        if (pred(t.rec[r], r)) return r;
    return -1;
}

}  // namespace single_digit

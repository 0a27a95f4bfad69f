/*
 * Builds the table that lets a whole set of paylines be tested with one lookup per reel, and keeps
 * one shared reader per row count.
 */
#include "Classes/Rules/RunReader.h"

#include <cassert>

RunReader::RunReader(LineSet lines, int rows) : rows_(rows) {
    assert(lines.size() <= 64 && rows >= 1 && rows <= Grid::kMaxRows);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineMask line = LineMask{1} << i;
        allLines_ |= line;
        for (int reel = 0; reel < Grid::kReels; ++reel) {
            // Cells count from 1 down each reel in turn: with three rows, cell 8 on reel index 2
            // gives 8 - 6 - 1 = 1, the middle row.
            const int row = lines[i][static_cast<std::size_t>(reel)] - reel * rows - 1;
            assert(row >= 0 && row < rows);
            for (unsigned subset = 0; subset < (1u << rows); ++subset) {
                // The line joins each subset holding its row: row 1 of three goes into subsets 2,
                // 3, 6 and 7.
                if (subset & (1u << row)) {
                    linesOnRows_[reel][subset] |= line;
                }
            }
        }
    }
}

const RunReader& RunReader::forLineCount(int lineCount) {
    static const RunReader threeRows(Lines::returnLines(30), 3);
    static const RunReader fourRows(Lines::returnLines(50), 4);
    return lineCount == 30 ? threeRows : fourRows;
}

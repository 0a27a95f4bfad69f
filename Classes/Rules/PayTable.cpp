/*
 * Looks up each symbol's awards for runs of 3, 4 and 5, stored in id order because award() indexes
 * by id.
 */
#include "Classes/Rules/PayTable.h"

#include "Classes/Rules/Awards.h"

PayTable::PayTable(const SymbolList& symbols, int rows) {
    for (int id = 0; id < symbols.size(); ++id) {
        const std::string& name = symbols.name(static_cast<SymbolId>(id));
        awards_.push_back({Awards::getAward(name, 3, rows), Awards::getAward(name, 4, rows),
                           Awards::getAward(name, 5, rows)});
    }
}

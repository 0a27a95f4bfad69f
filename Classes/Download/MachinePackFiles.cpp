/*
 * Builds the list of file names a pack is checked against: six fixed ones for the theme and one
 * layout per symbol of the base machine, so a symbol added there becomes required in every pack.
 */
#include "Classes/Download/MachinePackFiles.h"

#include "Classes/Rules/SymbolList.h"

std::vector<std::string> machinePackFiles(const std::string& theme) {
    std::vector<std::string> files = {
        "GameScreen" + theme + ".layout.json", "GameScreen" + theme + "Bg.layout.json",
        "machine_" + theme + ".plist",         "machine_" + theme + ".png",
        "symbols_" + theme + ".plist",         "symbols_" + theme + ".png",
    };
    // Every downloadable machine plays the base machine.
    const SymbolList& symbols = SymbolList::base();
    for (int id = 0; id < symbols.size(); ++id)
        files.push_back("Socre_" + theme + "_" + symbols.name(static_cast<SymbolId>(id)) + ".layout.json");
    return files;
}

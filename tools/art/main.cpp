// shorewatch_art: draws every picture of the game and writes them as PNG files.
//
//   shorewatch_art <assets-dir>                   writes all pictures under <assets-dir>
//   shorewatch_art <assets-dir> --preview a.png   also composes a play-field preview
//   shorewatch_art <assets-dir> --contact-sheet b.png
//   shorewatch_art <assets-dir> --expedition-preview c.png   the map and the victory screen
//
// The pictures are the same bytes on every run. The previews and the contact
// sheet draw through the graphics card, so they need a display (Xvfb will do).

#include "Art.h"
#include "Sheets.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

ArtSet drawEverything()
{
    ArtSet art;
    drawScenery(art);
    drawInterface(art);
    drawTerrain(art);
    drawCreatures(art);
    drawBuildings(art);
    drawEffects(art);
    drawExpedition(art);
    drawLooks(art);
    drawIcon(art);
    return art;
}

const Canvas& find(const ArtSet& art, const std::string& path)
{
    for (const Picture& p : art)
        if (p.path == path)
            return p.canvas;
    throw std::runtime_error("no picture " + path);
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: shorewatch_art <assets-dir> [--preview out.png] [--contact-sheet out.png]"
                     " [--expedition-preview out.png]\n";
        return 2;
    }
    const fs::path root = argv[1];
    const ArtSet art = drawEverything();
    for (const Picture& p : art) {
        const fs::path file = root / p.path;
        fs::create_directories(file.parent_path());
        if (!p.canvas.toImage().saveToFile(file.string())) {
            std::cerr << "could not write " << file << "\n";
            return 1;
        }
    }
    std::cout << "wrote " << art.size() << " pictures under " << root.string() << "\n";

    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string out = argv[i + 1];
        bool ok = false;
        if (option == "--preview")
            ok = writePreview(root, out);
        else if (option == "--expedition-preview")
            ok = writeExpeditionPreview(root, out);
        else if (option == "--contact-sheet")
            ok = writeContactSheet(art, root, out);
        else {
            std::cerr << "unknown option " << option << "\n";
            return 2;
        }
        if (!ok) {
            std::cerr << "could not write " << out << "\n";
            return 1;
        }
        std::cout << "wrote " << out << "\n";
    }
    return 0;
}

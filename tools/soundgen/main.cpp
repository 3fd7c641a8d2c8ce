// soundgen [FOLDER]: writes the game's sounds as 16-bit mono WAV files into FOLDER
// (assets/sounds by default), replacing what is there. Run from the repository root.
#include "sounds.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && std::string_view(argv[1]).starts_with("-"))) {
        std::cerr << "usage: soundgen [FOLDER]   (default: assets/sounds)\n";
        return 2;
    }
    const std::filesystem::path folder = argc == 2 ? argv[1] : "assets/sounds";
    try {
        std::filesystem::create_directories(folder);
        std::uintmax_t total = 0;
        for (const soundgen::NamedSound& s : soundgen::GameSounds()) {
            const auto file = folder / (s.name + ".wav");
            platform::WriteWav(file, s.sound);
            total += std::filesystem::file_size(file);
            std::cout << file.string() << "  " << s.sound.LengthSeconds() << " s\n";
        }
        std::cout << "total " << total / 1024 << " KiB\n";
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

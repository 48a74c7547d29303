// ragtap: command line, then the headless loop (the window loop plugs into Game::RunLoop).
#include <iostream>
#include <string>
#include <vector>

#include "app/AppError.h"
#include "app/Game.h"
#include "app/Options.h"
#if __has_include("app/WindowLoop.h")
#include "app/WindowLoop.h"
#define RAGTAP_HAS_WINDOW 1
#endif

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const app::AppError& e) {
        std::cerr << "ragtap: " << e.what() << "\n" << app::Usage();
        return 2;
    }
    try {
        if (options.help) {
            std::cout << app::Usage();
            return 0;
        }
#ifndef RAGTAP_HAS_WINDOW
        if (!options.headless) {
            std::cerr << "ragtap: the window is not built yet; run with --headless --frames N\n";
            return 2;
        }
#endif
        app::Game game(app::GameSetup::From(options));
        game.Start("Boot");
        int code = 0;
        if (options.headless) game.RunHeadless(options.frames);
#ifdef RAGTAP_HAS_WINDOW
        else code = app::RunWindow(game, {std::string(), options.frames});
#endif
        game.Quit();
        return code;
    } catch (const app::AppError& e) {
        std::cerr << "ragtap: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "ragtap: internal error: " << e.what() << "\n";
        return 1;
    }
}

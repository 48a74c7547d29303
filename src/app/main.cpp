// ragtap: command line, then the headless loop (the window loop plugs into Game::RunLoop).
#include <iostream>
#include <string>
#include <vector>

#include "app/AppError.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/WindowLoop.h"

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
        // Before any frame runs: a screenshot that cannot be written would fail the run at its end.
        if (!options.screenshot.empty()) app::RequireWritableScreenshot(options.screenshot);
        // Say so before making any folder when there is nowhere to show the window.
        if (!options.headless && !app::HaveDisplay()) return app::ReportNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
        app::Game game(app::GameSetup::From(options));
        game.Start("Boot");
        int code = 0;
        if (options.headless) game.RunHeadless(options.frames);
        else code = app::RunWindow(game, {options.screenshot, options.frames});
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

// Keeps the system's OpenGL driver (Mesa's GLX library and its DRI driver)
// loaded for the whole test run.
//
// The GL vendor library unloads the driver whenever the last window's display
// closes. Blocks that the driver allocated and still holds in its own globals
// then look unreferenced, and LeakSanitizer reports them from an "unknown
// module" that no suppression can name (about 112 bytes per run). With the driver
// kept loaded those blocks stay reachable and the module keeps its name, so
// tests/lsan.supp can name it should it ever leak for real. Only the system's
// libraries are pinned; nothing of the game is hidden.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <SFML/Window/Context.hpp>
#include <memory>
#include <string>
#include <vector>

namespace {

int collectDriver(dl_phdr_info* info, size_t, void* data) {
    const std::string name = info->dlpi_name ? info->dlpi_name : "";
    if (name.find("libGLX_mesa.so") != std::string::npos || name.find("_dri.so") != std::string::npos)
        static_cast<std::vector<std::string>*>(data)->push_back(name);
    return 0;
}

class GraphicsDriverPin : public testing::Environment {
public:
    void SetUp() override {
        // A context makes the vendor library load the driver. It stays for the
        // run: closing the last connection would make Xvfb reset, and a window
        // opened during the reset finds no display.
        context = std::make_unique<sf::Context>();
        std::vector<std::string> driver;
        dl_iterate_phdr(collectDriver, &driver);
        for (const std::string& name : driver) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        context->setActive(false);
    }
    void TearDown() override { context.reset(); }

private:
    std::unique_ptr<sf::Context> context;
};

testing::Environment* const pin = testing::AddGlobalTestEnvironment(new GraphicsDriverPin);

}  // namespace

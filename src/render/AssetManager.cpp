#include "render/AssetManager.h"
AssetManager::AssetManager() {}
void AssetManager::addSprite(const std::string&, bool, const std::string&, int, int, int, int) {}
sf::Sprite& AssetManager::getSprite(const std::string& name) { return sprites[name]; }
sf::Font& AssetManager::getFont(const std::string& name) { return fonts[name]; }

#include "render/DrawList.h"

#include <utility>

#include "core/Game.h"

void DrawList::sprite(float x, float y, const std::string& name, float scaleX, float scaleY, bool flip) {
    DrawCommand command;
    command.kind = DrawCommand::Sprite;
    command.name = name;
    command.x = x;
    command.y = y;
    command.scaleX = scaleX;
    command.scaleY = scaleY;
    command.flip = flip;
    commands.push_back(std::move(command));
}

void DrawList::text(int x, int y, const std::string& text, int size, sf::Color color, bool centred,
                    const std::string& font) {
    DrawCommand command;
    command.kind = DrawCommand::Text;
    command.name = text;
    command.x = static_cast<float>(x);
    command.y = static_cast<float>(y);
    command.size = size;
    command.color = color;
    command.centred = centred;
    command.font = font;
    commands.push_back(std::move(command));
}

void DrawList::append(const DrawList& other) {
    commands.insert(commands.end(), other.commands.begin(), other.commands.end());
}

void DrawList::drawTo(Game& game) const {
    for (const DrawCommand& command : commands) {
        if (command.kind == DrawCommand::Sprite) {
            game.drawSprite(command.x, command.y, command.name, command.scaleX, command.scaleY, true,
                            command.flip);
        } else {
            game.drawText(static_cast<int>(command.x), static_cast<int>(command.y), command.name,
                          command.size, command.color, command.centred, command.font, true);
        }
    }
}

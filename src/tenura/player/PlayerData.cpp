#include "tenura/player/PlayerData.h"

#include "core/utils/Wrapping.h"
#include "tenura/core/GameConstants.h"
#include "tenura/gamefield/Field.h"
#include "tenura/gamefield/Group.h"

#include <algorithm>

namespace zoltary {

namespace {

constexpr std::array<uint32_t, 5> PLAYER_COLORS{0xB31116, 0xF58923, 0x00944C, 0x0D627C, 0xFF00FF};

} // namespace

void PlayerData::setUser(std::shared_ptr<UserData> user, int32_t colorSlot) {
    playerId = user->userId;
    playerName = user->userName;
    userData = std::move(user);
    sittingPlace = static_cast<uint32_t>(colorSlot) % PLAYER_COLORS.size();
    playerColor = PLAYER_COLORS[sittingPlace];
}

void PlayerData::receive(int32_t amount) {
    money = wrapAdd(money, amount);
}

void PlayerData::pay(int32_t amount) {
    money = wrapSub(money, amount);
}

void PlayerData::placeOn(int32_t field) {
    currentField = animationField = nextField = field;
    turnCount = 0;
}

void PlayerData::walk(int32_t target, int32_t steps) {
    animationField = currentField;
    nextField = target;
    currentField = target % GAME_CONSTANTS::FIELDS_COUNT;
    turnCount = steps;
}

void PlayerData::addOwnField(Field& field) {
    if (PlayerData* former = field.owner())
        former->removeOwnField(field);
    ownFields.push_back(&field);
    field.setOwner(this);
    if (field.group && field.group->checkTenura())
        addTenura(*field.group);
}

void PlayerData::removeOwnField(Field& field) {
    if (std::ranges::find(ownFields, &field) == ownFields.end())
        return;
    field.setOwner(nullptr);
    std::erase(ownFields, &field);
    if (field.group && !field.group->checkTenura())
        removeTenura(*field.group);
}

void PlayerData::addTenura(Group& group) {
    group.tenuraOwner = this;
    ownTenuras.push_back(&group);
}

void PlayerData::removeTenura(Group& group) {
    group.tenuraOwner = nullptr;
    std::erase(ownTenuras, &group);
}

std::vector<Field*> PlayerData::getMortgageFields() const {
    std::vector<Field*> mortgaged;
    std::ranges::copy_if(ownFields, std::back_inserter(mortgaged), &Field::mortgage);
    return mortgaged;
}

void PlayerData::releaseFields() {
    for (Field* field : ownFields) {
        field->setOwner(nullptr);
        field->setLevel(0);
        field->setTenura(false);
    }
    for (Group* group : ownTenuras)
        group->clear();
}

void PlayerData::clear() {
    playerInfoView = {};
    ownFields.clear();
    ownTenuras.clear();
}

} // namespace zoltary

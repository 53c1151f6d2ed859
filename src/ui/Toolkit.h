#pragma once

// What nearly every screen's source file needs. Headers include the single files, or declare forward.

#include "core/broadcasting/Bus.h"
#include "ui/components/Chores.h"
#include "ui/components/ClickEvent.h"
#include "ui/components/Placement.h"
#include "ui/components/UIComponent.h"
#include "ui/controls/BgSpriteButton.h"
#include "ui/controls/SpriteButton.h"
#include "ui/style/StylesCollector.h"
#include "ui/text/TextFieldUtil.h"
#include "ui/text/TextUtils.h"

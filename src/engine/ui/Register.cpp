/*
 * Adds the UI's component types to the registry in one call. The abstract LayoutGroup is not
 * listed, since only its subclasses can be created.
 */
#include "engine/ui/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputArea.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {

void RegisterUiComponents() {
    ComponentRegistry::Add<Button, Canvas, GridLayout, Image, InputArea, Mask, RowLayout, ScrollView, Text,
                           TextField>();
}

} // namespace engine

// Published property tables: one declaration per property serves the
// stored-layout reader, the animations and the styled text settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "fmx/Component.h"
#include "fmx/FmxObject.h"
#include "fmx/Properties.h"
#include "fmx/TextSettings.h"
#include "fmx/reader/Reader.h"
#include "fmx/reader/Registry.h"
#include "fmx/shapes/BlurredEffect.h"
#include "fmx/shapes/GlowEffect.h"
#include "fmx/shapes/InnerGlowEffect.h"
#include "fmx/shapes/ShadowEffect.h"
#include "fmx/styles/Animation.h"

namespace fmx {
namespace {

TValue Number(double n) {
  TValue v;
  v.kind = TValue::Kind::Float;
  v.number = n;
  return v;
}

TValue Colour(TAlphaColor c) {
  TValue v;
  v.kind = TValue::Kind::Integer;
  v.integer = c;
  v.number = c;
  return v;
}

// Every float and colour a stored layout can set on a class, an animation
// reads back under the same name, sub-objects' properties included.
TEST(PropertyTables, WhatALayoutSetsAnAnimationReadsUnderTheSameName) {
  const char* classes[] = {"TLayout",
                           "TRectangle",
                           "TCalloutRectangle",
                           "TEllipse",
                           "TLine",
                           "TPath",
                           "TText",
                           "TImage",
                           "TGlowEffect",
                           "TInnerGlowEffect",
                           "TShadowEffect",
                           "TFloatAnimation",
                           "TColorAnimation",
                           "TLabel",
                           "TButton",
                           "TCheckBox",
                           "TRadioButton",
                           "TSwitch",
                           "TTrackBar",
                           "TScrollBar",
                           "TProgressBar",
                           "TPanel",
                           "TCalloutPanel",
                           "TExpander",
                           "TSelection",
                           "TListBox",
                           "TListBoxItem",
                           "TEdit",
                           "TFrame"};
  TComponent owner(nullptr);
  TReaderContext ctx(nullptr, nullptr, "test");
  for (const char* name : classes) {
    SCOPED_TRACE(name);
    const TClassInfo* info = TClassRegistry::Instance().Find(name);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->Properties, nullptr);
    auto* object = dynamic_cast<TFmxObject*>(info->Create(&owner));
    ASSERT_NE(object, nullptr);
    int checked = 0;
    for (const auto& [property, p] : info->Properties->All()) {
      SCOPED_TRACE(property);
      const auto set = info->FindProperty(property);
      ASSERT_NE(set, nullptr);
      if (p->Type == TPropertyType::Float) {
        // Within every property's range (a grip is at least a pixel).
        const float value = property == "GripSize" ? 3.0f : 0.5f;
        (*set)(*object, Number(value), ctx);
        EXPECT_EQ(GetFloatProperty(*object, property), value);
        ++checked;
      } else if (p->Type == TPropertyType::Color) {
        (*set)(*object, Colour(0xFF123456), ctx);
        EXPECT_EQ(GetColorProperty(*object, property), 0xFF123456u);
        ++checked;
      }
    }
    EXPECT_GT(checked, 0);
  }
}

// The settings glows and shadows share are declared once, on their base.
TEST(PropertyTables, SharedBaseDeclaresItsPropertiesOnce) {
  const TPropertyTable& blurred = TBlurredEffect::Properties();
  for (const char* name : {"Softness", "Opacity"}) {
    SCOPED_TRACE(name);
    const TPropertyInfo* shared = blurred.Find(name);
    ASSERT_NE(shared, nullptr);
    for (const TPropertyTable* effect :
         {&TGlowEffect::Properties(), &TInnerGlowEffect::Properties(),
          &TShadowEffect::Properties()}) {
      EXPECT_EQ(effect->Find(name), shared) << effect->ClassName();
      EXPECT_EQ(effect->Parent(), &blurred) << effect->ClassName();
    }
  }
  TShadowEffect shadow(nullptr);
  shadow.SetSoftness(0.25f);
  EXPECT_EQ(GetFloatProperty(shadow, "Softness"), 0.25f);
  TInnerGlowEffect glow(nullptr);
  ASSERT_TRUE(SetFloatProperty(glow, "Opacity", 0.75f));
  EXPECT_EQ(glow.Opacity(), 0.75f);
}

// Which text settings the style supplies is decided per setting by the
// styled setting each names; a setting without one would never follow the
// style.
TEST(PropertyTables, EveryTextSettingBelongsToOneStyledSetting) {
  const unsigned bits[] = {TStyledSettings::Family, TStyledSettings::Size, TStyledSettings::Style,
                           TStyledSettings::FontColor, TStyledSettings::Other};
  for (const TPropertyInfo& p : TTextSettings::Properties().Own()) {
    SCOPED_TRACE(p.Name);
    EXPECT_NE(std::find(std::begin(bits), std::end(bits), p.Group), std::end(bits));
  }
}

}  // namespace
}  // namespace fmx

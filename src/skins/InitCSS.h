#pragma once

/// Puts a colour theme into force. The sheets are assets/styles/dark.css and light.css.
namespace orvelin::InitCSS {

/// The first thing to do once the application object exists: it also installs the widget style.
void applyDarkCSS();

/// Lays the light sheet over the dark one.
void applyLightCSS();

} // namespace orvelin::InitCSS

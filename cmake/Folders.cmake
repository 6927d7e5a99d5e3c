# The folders under src/, from the lowest layer to the highest. A folder may include only itself
# and the folders before it.
set(ORVELIN_FOLDERS
    platform/base
    platform/net
    platform/ui
    platform/media
    platform/host
    skins
    core
    stream
    controls
    logos
    account
    channels
    player
    notices
    guide
    guide_fullscreen
    guide_web
    subscription
    userpanel
    app
)

set(ORVELIN_LANGUAGES lt en ru ro)

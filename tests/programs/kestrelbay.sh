settings=$XDG_CONFIG_HOME/kestrelbay/settings.json

test_explains_itself_without_a_display() {
  "$build/kestrelbay" --help | grep -q -- --fullscreen
  "$build/kestrelbay" --version | grep -qE '^Kestrelbay [0-9.]+$'
  expect_refusal 2 --bogus "$build/kestrelbay" --bogus
  expect_refusal 1 'no display' "$build/kestrelbay"
  expect_refusal 1 'no display' env DISPLAY=:32000 "$build/kestrelbay"
}

test_refuses_an_old_graphics_driver() {
  start_display
  expect_refusal 1 'OpenGL ES 3' env MESA_GLES_VERSION_OVERRIDE=2.0 "$build/kestrelbay"
}

test_names_a_missing_or_damaged_asset() {
  start_display
  cmake --install "$build" --prefix copy >/dev/null
  local assets=copy/share/kestrelbay asset
  for asset in fonts/quicksand.font sprites/kestrel.png; do
    mv $assets/$asset whole
    expect_refusal 1 "$asset is missing" copy/bin/kestrelbay
    head -c 60 whole >$assets/$asset
    expect_refusal 1 "$asset is damaged" copy/bin/kestrelbay
    mv whole $assets/$asset
  done
}

# Where playtest sees a control of the menu, in the pixels of a window of 800 by 600, once the script on standard
# input has run on a first start.
pixel_of() {
  { cat; echo dump; } | "$build/playtest" script - --size 800x600 | grep -oP "$1\",\"position.*?viewport\":\[\K[^]]*" |
    awk -F, 'NR == 1 { print int($1 * 800), int((1 - $2) * 600) }'
}

# click_until "X Y" COMMAND...: clicks the window there, then waits until the command succeeds.
click_until() {
  xdotool mousemove --window "$window" $1 click 1
  eventually "${@:2}"
}

# Starts the installed copy, with no sound device, and returns when its splash is over.
start_app() {
  ALSOFT_DRIVERS=none copy/bin/kestrelbay --verbose >>out.txt 2>>err.txt &
  app=$!
  eventually xdotool search --name '^Kestrelbay$'
  window=$(xdotool search --name '^Kestrelbay$')
  xdotool getwindowgeometry "$window" | grep -q 1280x720 || fail "the window has another size"
  xdotool windowsize "$window" 800 600
  # The splash lasts 2 s from the first frame, and on a first start the notice opens as it ends. A sanitized build
  # takes a while to reach its first frame, and the notice waits.
  sleep 5
}

# Closes the app as the desktop would, and expects a clean exit.
close_app() {
  kill -TERM $app
  wait $app || fail "it exited with $?"
}

test_installed_copy_answers_the_mouse_with_damaged_settings_and_no_sound() {
  start_display
  cmake --install "$build" --prefix copy >/dev/null
  local notice gear lower
  notice=$(echo 'wait 2.5' | pixel_of AtentionPanel/Card/CloseButton)
  gear=$(printf 'wait 2.5\ntap CloseButton\nwait 0.5\n' | pixel_of Canvas/SettingsButton)
  lower=$(printf 'wait 2.5\ntap CloseButton\nwait 0.5\ntap SettingsButton\nwait 0.5\n' | pixel_of PrevQualityButton)
  mkdir -p "$(dirname "$settings")"
  echo '{"Quality": ' >"$settings"

  # The first start shows the notice over the menu. A lower quality is chosen in the settings.
  start_app
  eventually grep -q attentionMesage "$settings"
  click_until "$notice" sleep 0.5
  click_until "$gear" sleep 0.5
  click_until "$lower" grep -qx MEDIUM out.txt
  eventually grep -q '"GrafikAyar": 1' "$settings"
  close_app

  # The next start keeps that choice: one step lower from there is the lowest.
  start_app
  click_until "$gear" sleep 0.5
  click_until "$lower" grep -qx low out.txt
  eventually grep -q '"GrafikAyar": 2' "$settings"
  close_app
  [[ -f $settings.damaged && $(grep -c damaged err.txt) == 1 ]] || fail "the damaged settings were not set aside"
}

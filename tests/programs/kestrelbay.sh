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

# Where playtest sees an object of the menu, in the pixels of a window of 800 by 600. Its script is on standard input.
pixel_of() {
  { cat; echo dump; } | "$build/playtest" script - --size 800x600 | grep -oP "$1\",\"position.*?viewport\":\[\K[^]]*" |
    awk -F, 'NR == 1 { print int($1 * 800), int((1 - $2) * 600) }'
}

click_until() {
  xdotool mousemove --window "$window" $1 click 1
  sleep 0.5
  "${@:2}"
}

test_installed_copy_answers_the_mouse_with_damaged_settings_and_no_sound() {
  start_display
  cmake --install "$build" --prefix copy >/dev/null
  mkdir -p "$(dirname "$settings")"
  echo '{"Quality": ' >"$settings"
  ALSOFT_DRIVERS=none copy/bin/kestrelbay --verbose >out.txt 2>err.txt &
  local app=$!

  eventually grep -q attentionMesage "$settings"
  window=$(xdotool search --name '^Kestrelbay$')
  xdotool getwindowgeometry "$window" | grep -q 1280x720 || fail "the window has another size"
  xdotool windowsize "$window" 800 600

  kill -TERM $app
  wait $app || fail "it exited with $?"
  [[ -f $settings.damaged && $(grep -c damaged err.txt) == 1 ]] || fail "the damaged settings were not set aside"
}

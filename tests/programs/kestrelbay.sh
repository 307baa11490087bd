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

test_says_last_that_a_graphics_driver_failed_to_load() {
  start_display
  mkdir drivers
  local status=0
  MESA_LOADER_DRIVER_OVERRIDE=nonexistent LIBGL_DRIVERS_PATH=$PWD/drivers timeout 30 "$build/kestrelbay" \
    >out.txt 2>err.txt || status=$?
  ((status == 1)) || fail "it exited with $status"
  tail -n 1 err.txt | grep -q '^kestrelbay: OpenGL ES 3.0 is not available' || fail "its own line did not come last"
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
  await_window
}

# Waits for the window of the app just started, makes it 800 by 600 and waits until its splash is over.
await_window() {
  eventually xdotool search --name '^Kestrelbay$'
  window=$(xdotool search --name '^Kestrelbay$')
  xdotool getwindowgeometry "$window" | grep -q 1280x720 || fail "the window has another size"
  xdotool windowsize "$window" 800 600
  # The splash lasts 2 s from the first frame, and on a first start the notice opens as it ends. A sanitized build
  # takes a while to reach its first frame, and the notice waits.
  sleep 5
}

# Closes the app as the desktop would, and expects a clean exit soon.
close_app() {
  kill -TERM $app
  { sleep 20 && kill -KILL $app; } &>/dev/null &
  local watchdog=$! status=0
  wait $app || status=$?
  kill $watchdog 2>/dev/null || true
  ((status == 0)) || fail "it exited with $status"
}

# Where the menu's controls are on a first start, from the notice's close button to the lower quality.
find_quality_controls() {
  notice=$(echo 'wait 2.5' | pixel_of AtentionPanel/Card/CloseButton)
  gear=$(printf 'wait 2.5\ntap CloseButton\nwait 0.5\n' | pixel_of Canvas/SettingsButton)
  lower=$(printf 'wait 2.5\ntap CloseButton\nwait 0.5\ntap SettingsButton\nwait 0.5\n' | pixel_of PrevQualityButton)
}

# Skips the test unless it runs as root, who can run the app as other users.
needs_root() {
  ((EUID == 0)) || skip "only root can run the app as another user"
}

test_installed_copy_answers_the_mouse_with_damaged_settings_and_no_sound() {
  start_display
  cmake --install "$build" --prefix copy >/dev/null
  local notice gear lower
  find_quality_controls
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
  local copies=("$settings".damaged-*)
  [[ ${#copies[@]} == 1 && $(<"${copies[0]}") == '{"Quality": ' && $(grep -c damaged err.txt) == 1 ]] ||
    fail "the damaged settings were not set aside"
}

test_plays_on_with_standard_error_closed() {
  start_display
  # Without a sound device it warns as soon as it starts: into the display's connection, if that took the number of
  # standard error.
  ALSOFT_DRIVERS=none "$build/kestrelbay" 2>&- &
  app=$!
  await_window
  close_app
}

test_plays_on_when_nobody_reads_what_it_says() {
  start_display
  local notice gear lower
  find_quality_controls
  # Both readers are gone long before the warning on the sound device and the line on the quality.
  ALSOFT_DRIVERS=none "$build/kestrelbay" --verbose > >(head -c0) 2> >(head -c0) &
  app=$!
  await_window
  click_until "$notice" sleep 0.5
  click_until "$gear" sleep 0.5
  click_until "$lower" grep -q '"GrafikAyar": 1' "$settings"
  close_app
}

test_without_home_keeps_the_settings_where_the_user_database_says() {
  needs_root
  start_display
  chmod 777 .
  # The home of nobody cannot be made, and a user who is not in the database has none at all: neither keeps the
  # settings, each says so in one line, and the working directory is left alone.
  local user no_user=54321
  ! getent passwd $no_user >/dev/null || fail "the user $no_user exists"
  local -A says=([65534]=' /nonexistent/.config/kestrelbay/settings.json' [$no_user]='no home directory')
  for user in "${!says[@]}"; do
    env -u HOME -u XDG_CONFIG_HOME setpriv --reuid=$user --regid=$user --clear-groups "$build/kestrelbay" \
      >out.txt 2>err.txt &
    app=$!
    await_window
    close_app
    [[ $(wc -l <err.txt) == 1 ]] && grep -q -- "${says[$user]}" err.txt ||
      fail "as user $user it did not say '${says[$user]}' in one line"
    [[ ! -e .config ]] || fail "as user $user the settings were kept in the working directory"
  done
}

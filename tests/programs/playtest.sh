# The scenes that playtest can start in besides the app's own, as it names them when asked for one it lacks.
fixtures() {
  "$build/playtest" script - --fixture none </dev/null 2>&1 >/dev/null | grep -oP 'among: \K.*' || true
}

test_every_fixture_builds_and_is_pictured_without_an_error() {
  local fixture count=0
  for fixture in $(fixtures); do
    printf 'frames 2\nshot %s.png\n' "$fixture" |
      "$build/playtest" script - --fixture "$fixture" --size 320x180 >out.txt 2>err.txt || fail "the fixture $fixture"
    [[ -s $fixture.png ]] || fail "no picture of $fixture"
    count=$((count + 1))
  done
  ((count >= 3)) || fail "only $count fixtures were found"
}

test_bench_measures_a_fixture() {
  "$build/playtest" bench --fixture arena --quality low --size 320x180 >out.txt 2>err.txt || fail "the bench of a fixture"
  grep -qP '^\{"fixture":"arena","load_ms":[\d.]+,.*"draw_calls":[1-9]\d*,"triangles":[1-9]\d*\}$' out.txt ||
    fail "the bench printed: $(<out.txt)"
  expect_refusal 2 'excludes' "$build/playtest" bench --game 6 --fixture arena
  expect_refusal 2 'Exactly 1 option' "$build/playtest" bench
  expect_refusal 2 'no fixture "nowhere"' "$build/playtest" bench --fixture nowhere
}

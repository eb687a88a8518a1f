#!/usr/bin/env bash
# Makes every sound of the school from Festival (the voices, its HTS voice)
# and sox (the colour of each character, the noises and the music), levels
# each clip to its kind's loudness (tools/sound_levels.py), then writes the
# catalogue the game loads.
#
#   bash tools/make_sounds.sh
#
# The results are committed under content/sounds/, so a fresh checkout needs
# neither tool; run this only to change a sound. Every clip is mono, 22050 Hz,
# 16-bit PCM. sox runs in repeatable mode, so the same script gives the same
# files byte for byte.
#
# The voice: Festival's HTS voice of a recorded speaker (cmu_us_slt_arctic),
# chosen over Flite's voices and the formant speech of espeak-ng because its
# pitch moves smoothly (about 0.2 semitone a 10 ms step, no octave breaks),
# about 58% of a line is voiced as in read speech, and it has no formant buzz
# (the band above 4 kHz sits 23 to 29 dB under the line, where espeak-ng's and
# Festival's diphone voice sit 15 to 20 dB under it). Each character is that
# voice made another person with sox: pitch, pace, and the room around him.
#
# Needs: festival, festvox-us-slt-hts, sox, python3
# (Debian: apt-get install festival festvox-us-slt-hts sox python3).
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in text2wave sox soxi python3; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (apt-get install festival festvox-us-slt-hts sox python3)" >&2; exit 1; }
done

OUT=content/sounds
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"
rm -f "$OUT"/*.wav

RATE=22050
# Synthesis is at full scale, so every chain that filters, mixes or adds echo
# first makes room with "gain -10"; the final pass normalises each clip.
SOX=(sox -R -V1)
# Raw material is made at the final rate and mono, so mixing never resamples.
GEN=("${SOX[@]}" -n -r $RATE -c 1 -b 16)

CATALOGUE=()  # "name loop kind" in the order the clips were made
declare -A CAPTIONS=()  # name -> what the captions show while it plays
# caption NAME "TEXT": for a sound that warns the player (lines get theirs from say).
caption() { CAPTIONS[$1]=$2; }

# finish SRC NAME LOOP KIND [effects...]: writes content/sounds/NAME.wav.
# LOOP is false, true (the whole clip goes round; both its ends are quiet) or
# cycle: SRC is one turn of a loop that never rests, so the effects are run
# over three turns and the middle one kept, the turn before ringing into it
# as it will in the game: its last sample leads on into its first. KIND
# (voice, warning, music, effect) sets the loudness the clip is levelled to.
finish() {
  local src=$1 name=$2 loop=$3 kind=$4 shaped turn
  shift 4
  shaped=$(tmp "shaped_$name")
  if [ "$loop" = cycle ]; then
    turn=$(soxi -s "$src")
    "${SOX[@]}" "$src" -r $RATE -c 1 -b 16 -e signed-integer "$shaped" repeat 2 gain -10 "$@" trim "${turn}s" "${turn}s"
    loop=true
  else
    "${SOX[@]}" "$src" -r $RATE -c 1 -b 16 -e signed-integer "$shaped" gain -10 "$@"
  fi
  level "$shaped" "$OUT/$name.wav" "$kind"
  CATALOGUE+=("$name $loop $kind")
}

# The loudness each kind is levelled to (dB), inside the bands the check keeps.
declare -A TARGET=([voice]=-20 [warning]=-19 [music]=-23 [effect]=-21)
# level SRC DST KIND: the gain that brings SRC to its kind's loudness, with a
# limiter so a loud peak is held under full scale instead of clipping.
level() {
  local loudness pass=$1 out
  [ -n "${TARGET[$3]:-}" ] || { echo "make_sounds: unknown kind $3" >&2; exit 1; }
  # A second round makes up what the limiter took off loud peaks in the first.
  for round in 1 2; do
    out=$(tmp "level_$round")
    read -r loudness _ < <(python3 tools/sound_levels.py measure "$pass")
    "${SOX[@]}" "$pass" "$out" gain -l "$(awk -v t="${TARGET[$3]}" -v l="$loudness" 'BEGIN { printf "%.2f", t - l }')"
    pass=$out
  done
  mv "$pass" "$2"
}

tmp() { echo "$TMP/$1.wav"; }
# A length in whole samples, for cuts that must land exactly (loop lengths).
samples() { awk -v s="$1" -v r=$RATE 'BEGIN { printf "%ds", s * r + 0.5 }'; }

# seamless SRC DST SECONDS: DST is one turn of SECONDS cut from SRC, with the
# tenth of a second SRC runs on past the cut faded in over its start, so
# material that never rests (noise, a drone) goes round without a jump.
seamless() {
  local src=$1 dst=$2 turn fade
  turn=$(samples "$3")
  fade=$(samples 0.1)
  "${SOX[@]}" "$src" "$(tmp seam_head)" trim 0 "$fade" fade t "$fade"
  "${SOX[@]}" "$src" "$(tmp seam_tail)" trim "$turn" "$fade" fade t 0 "$fade" "$fade"
  "${SOX[@]}" "$src" "$(tmp seam_body)" trim "$fade" "=$turn"
  "${SOX[@]}" -m -v 1 "$(tmp seam_head)" -v 1 "$(tmp seam_tail)" "$(tmp seam_join)"
  "${SOX[@]}" "$(tmp seam_join)" "$(tmp seam_body)" "$dst"
}

# --- Voices --------------------------------------------------------------------
# One speaker for everyone, made a character by sox: pitch in cents, pace
# (tempo), then the character's colour (his room, his rasp).
# say NAME CHARACTER "TEXT"
say() {
  local name=$1 who=$2 text=$3 raw
  raw=$(tmp "raw_$name")
  local shape colour speaker
  case $who in
    # A big, slow man in a stone hall: far lower, a rasp in the throat.
    gorvo)      speaker="Head teacher"; shape=(pitch -720 tempo -s 0.88); colour=(overdrive 12 20 lowpass 3400 bass 5 reverb 45 50 80) ;;
    principal)  speaker="Principal"; shape=(pitch -520 tempo -s 1.02); colour=(bass 3 reverb 20 50 40) ;;
    playtime)   speaker="Playtime"; shape=(pitch 330 tempo -s 1.06); colour=(reverb 15) ;;
    # A boy whose voice wavers, as if he pressed too close to the microphone.
    firstprize) speaker="First Prize"; shape=(pitch -160 tempo -s 0.94); colour=(flanger 0 2 0 71 0.5 reverb 20) ;;
    bully)      speaker="Bully"; shape=(pitch -380 tempo -s 1.04); colour=(bass 6 contrast 30 reverb 10) ;;
    # Paper children breathing their words from every side.
    crafters)   speaker="Crafters (whispering)"; shape=(pitch 120 tempo -s 0.9); colour=(highpass 900 chorus 0.6 0.8 55 0.4 0.25 2 -t reverb 60 50 100 echo 0.8 0.7 140 0.35) ;;
    bean)       speaker="Bean"; shape=(pitch 180 tempo -s 1.15); colour=(reverb 10) ;;
    # Heard off the tiles of the toilets.
    toiletman)  speaker="Toilet man"; shape=(pitch -300 tempo -s 1.0); colour=(reverb 70 50 90) ;;
    *) echo "make_sounds: unknown character $who" >&2; exit 1 ;;
  esac
  caption "$name" "$speaker: $text"
  printf '%s\n' "$text" >"$TMP/$name.txt"
  text2wave -eval '(voice_cmu_us_slt_arctic_hts)' "$TMP/$name.txt" -o "$raw"
  # Trim the silence around a line and shorten its pauses, then shape and
  # colour it and cut the quiet end of the colour's tail.
  finish "$raw" "$name" false voice \
    silence -l 1 0.02 0.3% -1 0.3 0.3% "${shape[@]}" "${colour[@]}" reverse silence 1 0.01 0.5% reverse pad 0.02 0.05
}

# The head teacher.
say gorvo_greeting   gorvo "Ah. A new pupil. Finish your notebooks, and make no mistakes."
say gorvo_door_line  gorvo "Creak, creak. Thank you for telling me where you are."
say gorvo_praise     gorvo "Correct. Every single one. Good."
say gorvo_scolding   gorvo "Wrong. Wrong! Stay right where you are."
# The principal: the three school rules and the office.
say principal_no_running principal "Slow down! Walking feet only in this school!"
say principal_no_entry   principal "That room is for staff, not for pupils!"
say principal_no_eating  principal "Crumbs in my corridor? Put that snack away!"
say principal_detention  principal "Detention. Sit, and do not move until I say so."
# Playtime: the catch, the counted jumps (entry k is jump k+1) and the cut rope.
say playtime_play   playtime "Yay, a friend! Jump with me, and count out loud!"
say playtime_jump_1 playtime "That's one!"
say playtime_jump_2 playtime "That's two!"
say playtime_jump_3 playtime "That's three!"
say playtime_jump_4 playtime "That's four!"
say playtime_jump_5 playtime "That's five! Yay!"
say playtime_sad    playtime "You cut my rope. That was my only rope."
# FirstPrize: the greeting on sight, the follow-up a second later, the push.
say firstprize_see  firstprize "Oh! You! You are my favourite!"
say firstprize_come firstprize "Wait for me! Please wait!"
say firstprize_hug  firstprize "Got you! Now we stay together."
# The bully, every 30 seconds.
say bully_taunt bully "This is my hallway. Pay up, or turn around."
# The crafters' copies in panic.
say crafters_whisper crafters "Do not look at us. Do not look."
# Bean, when he spits his gum.
say bean_spit bean "Ptoo! Catch!"
# The toilet man: his greeting and his leaving (his waiting hum is below).
say toiletman_greet toiletman "Psst! Over here! I kept this for you."
say toiletman_quit  toiletman "Oops, someone is coming. Bye bye!"

# --- Hums and tunes --------------------------------------------------------------
# tune NAME WAVE NOTE_SECONDS GAP "NOTES" [effects...]: one note per word
# (semitones from A440, or "r" for a rest), joined end to end.
tune() {
  local name=$1 wave=$2 len=$3 gap=$4 notes=$5 i=0 parts=()
  shift 5
  for n in $notes; do
    local part
    part=$(tmp "${name}_$i")
    if [ "$n" = r ]; then
      "${GEN[@]}" "$part" trim 0 "$len"
    else
      "${GEN[@]}" "$part" synth "$len" "$wave" "%$n" fade q 0.01 0 "$gap"
    fi
    parts+=("$part")
    i=$((i + 1))
  done
  "${SOX[@]}" "${parts[@]}" "$(tmp "$name")" gain -10 "$@"
}

# The toilet man's waiting hum: a lazy little tune through closed lips, then a rest.
tune toilet_hum sawtooth 0.42 0.12 "-14 -12 -10 -12 -14 r -17 -14 r r r r" \
  lowpass 520 tremolo 5 18 reverb 50
finish "$(tmp toilet_hum)" toiletman_wait true voice
caption toiletman_wait "[The toilet man hums]"

# --- Sound effects -----------------------------------------------------------------
# The ruler slap of the head teacher's beat: a crack of noise on a wooden knock.
"${GEN[@]}" "$(tmp slap_crack)" synth 0.22 whitenoise gain -10 highpass 1800 fade l 0 0.22 0.215
"${GEN[@]}" "$(tmp slap_knock)" synth 0.22 sine 210:70 fade l 0 0.22 0.2
"${SOX[@]}" -m "$(tmp slap_crack)" "$(tmp slap_knock)" "$(tmp slap)"
finish "$(tmp slap)" gorvo_slap false warning reverb 35 50 60 pad 0 0.15
caption gorvo_slap "[A ruler slaps close by: the head teacher is near]"

# Door: a slow hinge creak with the latch at the start; closing is a thud and a click.
"${GEN[@]}" "$(tmp creak)" synth 0.85 sawtooth 95:150 synth 0.85 sine amod 31 60 gain -10 \
  bandpass 900 500 fade t 0.05 0.85 0.25
"${GEN[@]}" "$(tmp latch)" synth 0.05 whitenoise gain -10 bandpass 3000 800 fade l 0 0.05 0.045 pad 0 0.8
"${SOX[@]}" -m "$(tmp creak)" "$(tmp latch)" "$(tmp door_open)"
finish "$(tmp door_open)" door_open false warning reverb 25
caption door_open "[A door creaks open: the head teacher will hear it]"
"${GEN[@]}" "$(tmp thud)" synth 0.4 sine 80:38 fade l 0 0.4 0.37
"${GEN[@]}" "$(tmp thud_noise)" synth 0.4 brownnoise gain -10 lowpass 600 fade l 0 0.4 0.38
"${GEN[@]}" "$(tmp click)" synth 0.04 whitenoise gain -10 bandpass 3500 900 fade l 0 0.04 0.035 pad 0.09 0.27
"${SOX[@]}" -m "$(tmp thud)" "$(tmp thud_noise)" "$(tmp click)" "$(tmp door_close)"
finish "$(tmp door_close)" door_close false effect reverb 25

# The jump scare: a low thud as the face hits the screen, then a shriek of
# detuned saws that climbs, wavers and dies away over the three seconds the
# face shakes, over a burst of noise.
"${GEN[@]}" "$(tmp scream_a)" synth 2.8 sawtooth 300:1500 synth 2.8 sine fmod 8 40
"${GEN[@]}" "$(tmp scream_b)" synth 2.8 sawtooth 317:1580 synth 2.8 sine fmod 11 40
"${GEN[@]}" "$(tmp scream_c)" synth 2.8 square 150:760 synth 2.8 sine fmod 6 30 gain -8
"${GEN[@]}" "$(tmp scream_noise)" synth 2.8 pinknoise
"${GEN[@]}" "$(tmp scream_hit)" synth 0.5 sine 70:30 fade l 0 0.5 0.45 pad 0 2.3
"${SOX[@]}" -m "$(tmp scream_a)" "$(tmp scream_b)" "$(tmp scream_c)" "$(tmp scream_noise)" "$(tmp shriek)" \
  contrast 85 fade q 0.005 2.8 1.4
"${SOX[@]}" -m -v 1 "$(tmp shriek)" -v 1.5 "$(tmp scream_hit)" "$(tmp scare)"
finish "$(tmp scare)" jump_scare false warning reverb 40
caption jump_scare "[The head teacher screams]"

# Item pick-up: three quick rising bell notes.
tune pickup sine 0.09 0.07 "3 7 10 15" fade q 0 0 0.12
finish "$(tmp pickup)" item_pickup false effect reverb 20

# What the items sound like when used.
"${GEN[@]}" "$(tmp whoosh)" synth 0.45 pinknoise gain -10 bandpass 1300 900 fade q 0.15 0.45 0.2
"${GEN[@]}" "$(tmp fizz)" synth 0.45 whitenoise gain -10 highpass 4000 fade l 0 0.45 0.44 pad 0.3 0
"${SOX[@]}" -m "$(tmp whoosh)" "$(tmp fizz)" "$(tmp soda)"
finish "$(tmp soda)" item_soda false effect
"${GEN[@]}" "$(tmp spray)" synth 0.9 whitenoise gain -10 highpass 2500 lowpass 9000 fade q 0.03 0.9 0.15
finish "$(tmp spray)" item_spray false effect
"${GEN[@]}" "$(tmp snip)" synth 0.05 whitenoise gain -10 bandpass 4500 1200 fade l 0 0.05 0.048 pad 0 0.12
"${SOX[@]}" "$(tmp snip)" "$(tmp snip)" "$(tmp scissors)"
finish "$(tmp scissors)" item_scissors false effect
"${GEN[@]}" "$(tmp crunch)" synth 0.12 brownnoise synth 0.12 square amod 45 70 gain -10 \
  bandpass 1500 900 fade l 0 0.12 0.11 pad 0 0.06
"${SOX[@]}" "$(tmp crunch)" "$(tmp crunch)" "$(tmp crunch)" "$(tmp eat)"
finish "$(tmp eat)" item_eat false effect
"${GEN[@]}" "$(tmp key_a)" synth 0.06 whitenoise gain -10 bandpass 2500 600 fade l 0 0.06 0.055 pad 0 0.1
"${GEN[@]}" "$(tmp key_b)" synth 0.09 sine 1400:900 fade l 0 0.09 0.085 pad 0 0.15
"${SOX[@]}" "$(tmp key_a)" "$(tmp key_b)" "$(tmp key)"
finish "$(tmp key)" item_key false effect
tune coin triangle 0.14 0.12 "27 34" fade q 0 0 0.15
finish "$(tmp coin)" item_coin false effect reverb 30

# The pay phone: an old two-tone bell ring, twice, then a pause; it loops.
"${GEN[@]}" "$(tmp ring_lo)" synth 0.4 sine 400 synth 0.4 sine amod 25 100
"${GEN[@]}" "$(tmp ring_hi)" synth 0.4 sine 450 synth 0.4 sine amod 25 100
"${SOX[@]}" -m "$(tmp ring_lo)" "$(tmp ring_hi)" "$(tmp ring_burst)" fade q 0.01 0.4 0.02 pad 0 0.2
"${SOX[@]}" "$(tmp ring_burst)" "$(tmp ring_burst)" "$(tmp phone)" pad 0 1.8
finish "$(tmp phone)" phone_ring true warning
caption phone_ring "[A pay phone rings]"

# The alarm clock: a hammer rattling between two bells; it loops.
"${GEN[@]}" "$(tmp bell_a)" synth 1 square 2100 synth 1 square amod 18 100 gain -10 lowpass 6000
"${GEN[@]}" "$(tmp bell_b)" synth 1 sine 2650 synth 1 square amod 18 100
"${SOX[@]}" -m "$(tmp bell_a)" "$(tmp bell_b)" "$(tmp alarm)" contrast 50 fade q 0.01 1 0.01 pad 0 0.25
finish "$(tmp alarm)" alarm_ring true warning
caption alarm_ring "[An alarm clock rings]"

# A ceiling lamp buzzing as it flickers.
"${GEN[@]}" "$(tmp hum)" synth 1.4 sawtooth 100 gain -10 lowpass 1400 synth 1.4 sine amod 7 40
"${GEN[@]}" "$(tmp crackle)" synth 1.4 whitenoise synth 1.4 square amod 13 100 gain -10 highpass 3000
"${SOX[@]}" -m -v 1 "$(tmp hum)" -v 0.25 "$(tmp crackle)" "$(tmp buzz)" fade q 0.02 1.4 0.3
finish "$(tmp buzz)" lamp_buzz false effect

# A vending machine's cooling hum: mains buzz under a rattling compressor; it loops.
"${GEN[@]}" "$(tmp vend_mains)" synth 4.1 sine 60 synth 4.1 sine amod 0.5 15 gain -10
"${GEN[@]}" "$(tmp vend_buzz)" synth 4.1 sawtooth 120 gain -10 lowpass 500
"${GEN[@]}" "$(tmp vend_rattle)" synth 4.1 brownnoise synth 4.1 square amod 23 100 gain -10 lowpass 900
"${SOX[@]}" -m -v 1 "$(tmp vend_mains)" -v 0.35 "$(tmp vend_buzz)" -v 0.2 "$(tmp vend_rattle)" "$(tmp vend_raw)"
seamless "$(tmp vend_raw)" "$(tmp vend_hum)" 4
finish "$(tmp vend_hum)" vending_hum cycle effect

# What a bought item sounds like coming down: a heavy thunk, then a rattle in the flap.
"${GEN[@]}" "$(tmp vend_thunk)" synth 0.3 sine 170:55 fade l 0 0.3 0.28
"${GEN[@]}" "$(tmp vend_knock)" synth 0.3 brownnoise gain -10 lowpass 900 fade l 0 0.3 0.29
"${GEN[@]}" "$(tmp vend_clatter)" synth 0.08 whitenoise gain -10 bandpass 2200 900 fade l 0 0.08 0.075 pad 0.3 0.25
"${SOX[@]}" -m "$(tmp vend_thunk)" "$(tmp vend_knock)" "$(tmp vend_clatter)" "$(tmp vend_drop)"
finish "$(tmp vend_drop)" vending_drop false effect reverb 20

# The alarm clock before it rings: a quiet tick and a lower tock; it loops.
"${GEN[@]}" "$(tmp tick)" synth 0.02 whitenoise gain -10 bandpass 4200 1500 fade l 0 0.02 0.018 pad 0 0.48
"${GEN[@]}" "$(tmp tock)" synth 0.02 whitenoise gain -10 bandpass 2600 1000 fade l 0 0.02 0.018 pad 0 0.48
"${SOX[@]}" "$(tmp tick)" "$(tmp tock)" "$(tmp tick_tock)"
finish "$(tmp tick_tock)" alarm_tick cycle effect

# Menu and HUD buttons.
"${GEN[@]}" "$(tmp click_tick)" synth 0.035 sine 1900 fade l 0 0.035 0.033
finish "$(tmp click_tick)" ui_click false effect

# --- Music -----------------------------------------------------------------------
# chord NAME SECONDS "NOTES" [effects...]: the notes (semitones from A440)
# sounded together as soft sines.
chord() {
  local name=$1 len=$2 notes=$3 tones=() count=0
  shift 3
  for n in $notes; do
    tones+=(sine "%$n")
    count=$((count + 1))
  done
  "${SOX[@]}" -r $RATE -c $count -n -c 1 -b 16 "$(tmp "$name")" synth "$len" "${tones[@]}" remix - gain -10 "$@"
}

# The calm school loop: a slow minor pad under a music box, 4 bars of 3.2 s.
chord calm_1 3.2 "-24 -17 -12 -9" fade q 0.4 3.2 0.4
chord calm_2 3.2 "-28 -21 -16 -12" fade q 0.4 3.2 0.4
chord calm_3 3.2 "-31 -24 -19 -16" fade q 0.4 3.2 0.4
chord calm_4 3.2 "-29 -22 -17 -13" fade q 0.4 3.2 0.4
"${SOX[@]}" "$(tmp calm_1)" "$(tmp calm_2)" "$(tmp calm_3)" "$(tmp calm_4)" "$(tmp calm_pad)" \
  tremolo 0.25 20 lowpass 1200
tune calm_box pluck 0.4 0.35 \
  "7 r 3 r 0 r 3 r  8 r 3 r 0 r -4 r  5 r 0 r -3 r 0 r  2 r -1 r -5 r -1 r"
"${SOX[@]}" -m -v 0.7 "$(tmp calm_pad)" -v 0.35 "$(tmp calm_box)" "$(tmp calm)"
finish "$(tmp calm)" music_calm cycle music reverb 60 50 100

# The chase loop: a pounding beat, a semitone drone and a nervous string figure
# at 150 beats a minute, 16 beats.
tune chase_kick sine 0.4 0.35 "$(printf -- '-40 %.0s' {1..16})" lowpass 200
"${GEN[@]}" "$(tmp hat)" synth 0.03 whitenoise gain -10 highpass 6000 fade l 0 0.03 0.028 pad 0.2 0.17
"${SOX[@]}" $(for _ in {1..16}; do echo "$(tmp hat)"; done) "$(tmp chase_hats)" pad 0 0.01 trim 0 "$(samples 6.4)"
chord chase_drone_raw 6.5 "-36 -35 -24" lowpass 500 tremolo 2.5 60
seamless "$(tmp chase_drone_raw)" "$(tmp chase_drone)" 6.4
tune chase_strings sawtooth 0.2 0.15 \
  "$(for _ in 1 2 3 4; do printf '12 13 12 13 12 13 15 13 '; done)" lowpass 3000
"${SOX[@]}" -m -v 1 "$(tmp chase_kick)" -v 0.4 "$(tmp chase_hats)" -v 0.6 "$(tmp chase_drone)" \
  -v 0.3 "$(tmp chase_strings)" "$(tmp chase)"
finish "$(tmp chase)" music_chase cycle music reverb 20

# The cassette tape: a cheerful tune on an old, hissing, wobbling tape, 12 s.
tune tape_tune square 0.25 0.2 \
  "3 7 10 7 3 7 10 r  5 8 12 8 5 8 12 r  7 10 15 10 7 5 3 r  2 5 8 5 2 -2 2 r  3 7 10 12 10 7 5 7  3 r 3 r 3 r r r"
tune tape_bass triangle 0.5 0.4 \
  "-21 -14 -21 -14  -28 -21 -28 -21  -21 -14 -21 -14  -26 -19 -26 -19  -21 -14 -28 -21  -21 -26 -21 r"
"${GEN[@]}" "$(tmp tape_hiss_raw)" synth 12.1 whitenoise gain -10 highpass 3000
seamless "$(tmp tape_hiss_raw)" "$(tmp tape_hiss)" 12
"${SOX[@]}" -m -v 0.45 "$(tmp tape_tune)" -v 0.8 "$(tmp tape_bass)" -v 0.03 "$(tmp tape_hiss)" \
  "$(tmp tape)" lowpass 4500 highpass 120 tremolo 0.7 8
finish "$(tmp tape)" cassette_music cycle music

# The crafters bolting: a scurry of crumpled paper and quick light steps.
"${GEN[@]}" "$(tmp paper)" synth 0.7 pinknoise synth 0.7 square amod 23 90 gain -10 \
  bandpass 2600 1800 fade q 0.02 0.7 0.35
tune paper_steps triangle 0.06 0.05 "-5 r -3 r -5 r -3 r -5 r" lowpass 900
"${SOX[@]}" -m -v 1 "$(tmp paper)" -v 0.5 "$(tmp paper_steps)" "$(tmp scurry)"
finish "$(tmp scurry)" crafters_rustle false effect reverb 25

# --- Catalogue ---------------------------------------------------------------------
# The stable clip names the game uses, with each file, its length in seconds and
# whether it is meant to loop, and its caption if it has one. The game checks
# the lengths against the files.
{
  echo '{'
  echo '  "clips": ['
  last=$((${#CATALOGUE[@]} - 1))
  for i in "${!CATALOGUE[@]}"; do
    read -r name loop kind <<<"${CATALOGUE[$i]}"
    length=$(soxi -D "$OUT/$name.wav")
    sep=,
    [ "$i" -eq "$last" ] && sep=
    extra=
    [ -n "${CAPTIONS[$name]:-}" ] && extra=", \"caption\": \"${CAPTIONS[$name]//\"/\\\"}\""
    printf '    {"name": "%s", "file": "%s.wav", "kind": "%s", "length": %.3f, "loop": %s%s}%s\n' \
      "$name" "$name" "$kind" "$length" "$loop" "$extra" "$sep"
  done
  echo '  ]'
  echo '}'
} >"$OUT/clips.json"

echo "make_sounds: ${#CATALOGUE[@]} clips, $(du -sh "$OUT" | cut -f1) in $OUT"

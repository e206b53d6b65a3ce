# The prologue of a new game: the hero in the village before what he calls the last battle, the boss
# talk with the command tutorial in the middle of the fight against the demon king, the hint at the
# boss's first chained attack, the defeat, and the return to the village at stage 1. Lines:
# data/texts/story_prologue.tsv. The black story screen between the defeat and the village is the
# director's own (its two texts are the rows 4_1 and 4_2 of the same table).
#
#   part ID STEPS
#
# Each part is opened by the director (it sets the prologue's progress and starts step 1); every later
# step, and the part's end, is started by the next button. The steps are prologue_<ID>_<M>; the hint's
# one step is big_attack_info_start.

# ---------------------------------------------------------------- part 1: the village
part 1 3

step 1
	anim hero idle loop
	party_stop
	bubble left
	wait 0.1
	plate left player
	talk 2
	line left 1_1
	wait 0.5
	wait 0.5
	next

step 2 say left player 3 1_2
step 3 say left player 1 1_3

# ---------------------------------------------------------------- part 2: the boss and the command tutorial
# The battle stands still: input shut, the attack timer and the fever gauge in their tutorial mode.
part 2 8

# The opener has put the band low already; the bubble brings the overlay back.
step 1
	wait 0.2
	anim hero idle loop
	party_stop
	bubble left
	wait 0.1
	plate left player
	talk 2
	line left 2_1
	anim hero swing once
	queue hero idle
	wait 0.5
	next

step 2
	bubble right
	raise right
	wait 0.1
	plate right king_boss
	talk 2
	line right 2_2
	wait 0.5
	next

step 3
	bubble left
	anim hero damage once
	queue hero idle
	plate left player
	talk 3
	line left 2_3
	wait 0.5
	next

# Box 1: tap the button of the arrow in the hit zone.
step 4
	anim hero idle loop
	say left player 2 2_4
	anim hero attack_1 once
	queue hero attack_2
	queue hero attack_4
	queue hero idle
	tutorial box_1_show
	tutorial tutorial_arrow_start
	wait 2
	next

# Box 2: a wrong tap or a spent attack timer lets the monster strike; the bar runs on past its mark.
step 5
	tutorial timer_run
	tutorial box_1_hide
	say left player 2 2_5
	anim hero damage once
	queue hero idle
	tutorial box_2_show
	tutorial tutorial_arrow_start
	wait 1
	next

# Box 3: a kept combo fills the fever gauge.
step 6
	tutorial timer_stop
	tutorial fever_fill
	tutorial timer_back
	tutorial box_2_hide
	say left player 2 2_6
	anim hero attack_1 once
	queue hero attack_2
	queue hero attack_4
	queue hero swing
	queue hero idle
	tutorial box_3_show
	tutorial tutorial_arrow_start
	wait 1
	next

step 7
	tutorial fever_hold
	say right king_boss 3 2_7
	tutorial box_3_hide

step 8
	say left player 1 2_8
	anim hero swing once
	queue hero idle

# ---------------------------------------------------------------- the hint at the boss's first chained attack
# The chain's arrows are already in view and take taps; its press slows the time. The bubble stands above
# the chain's panel, over the fighters, so that the arrows it speaks of stay in sight.
part hint 1

step 1
	next_off
	height left 560
	say left player 2 hint

# ---------------------------------------------------------------- part 3: the defeat
part 3 5

step 1
	music battle_music_volume_off
	wait 1
	say left player 1 3_1

step 2 say right king_boss 2 3_2
step 3 say left player 3 3_3

# The light of rebirth takes the hero's body away.
step 4
	show none
	fx bg_white_on_void
	player revival_light_start
	wait 1
	say right king_boss 1 3_4 show

step 5 say right king_boss 2 3_5

# ---------------------------------------------------------------- part 5: back in the village, at stage 1
part 5 6

# He comes back in a flash of light and cheers.
step 1
	alpha hero 0
	show none
	fx bg_white_on_void
	player revival_light_start
	wait 0.5
	alpha hero 1
	anim hero cheer once
	queue hero idle
	wait 1
	bubble left
	wait 0.1
	plate left player
	talk 3
	line left 5_1
	wait 0.5
	next

step 2 say left player 1 5_2
step 3 say left player 1 5_3
step 4 say left player 3 5_4

step 5
	music house_music_back
	say left player 1 5_5

step 6 say left player 1 5_6

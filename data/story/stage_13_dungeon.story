# Stage 13: no one comes; a treasure chest drops beside the hero and bursts open with keys and gems.
# Duncan tells him the keys open the underground dungeon, and will not go in with him. The dungeon opens
# when the scene ends (stages.story). Lines: data/texts/story_13.tsv.
# Every line of the hero stands in the centred bubble, placed before anything else in its step.
scene 13 dungeon

step 1
	center
	arrive
	sound equip_1_play
	drop treasure_event
	say left player 1 pause

# The chest opens: five keys and four gems.
step 2 reward key_drop_event 0.1 1

# The hero turns to Duncan behind him.
step 3
	center
	turn hero
	say left player 2 show

step 4 say left duncan 2 pause cyan
step 5 say left duncan 2 show

step 6
	center
	say left player 2 show white

step 7 say left duncan 2 show cyan

# He turns his back on Duncan to sulk: only dots, but in Korean a word of it after them.
step 8
	center
	turn hero
	say left player 1 show white

step 9 say left duncan 2 show cyan

# Stage 18: a soldier brings Duncan word that the western defence is falling. Duncan goes back to defend
# the kingdom, he and the soldier leave to the left, and Nero cheers the lonely hero up. Duncan leaves the
# party when the scene ends (stages.story). Lines: data/texts/story_18.tsv.
# Every line of the hero stands in the centred bubble, placed before anything else in its step.
scene 18 duncan

step 1
	arrive npc_soldier_1_show_right
	say right soldier 2 pause

step 2 say left duncan 2 pause cyan

# The hero turns to Duncan behind him.
step 3
	turn hero
	say left duncan 1 show

step 4
	center
	say left player 3 show white

step 5 say left duncan 3 show cyan

step 6
	center
	say left player 1 show white

step 7 say left duncan 3 show cyan

# Duncan runs off to the left, the soldier after him.
step 8
	center
	npc npc_friend_3_obj_go_left_and_hide
	npc npc_soldier_1_go_left
	say left player 1 show white

# The hero turns back the way the party goes.
step 9
	turn hero
	say left nero 1 show cyan

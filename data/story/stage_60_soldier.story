# Stage 60: a soldier rejoices at the hero's coming; Duncan sends him to the wounded and offers him a hug,
# the soldier cries that the monster is coming, Duncan looks behind him and back, and the soldier admits he
# saw wrong. He walks off in the end (stages.story). Lines: data/texts/story_60.tsv.
scene 60 soldier

step 1
	arrive npc_soldier_1_show_right
	say right soldier 1 pause

step 2 say left duncan 2 pause cyan
step 3 say right soldier 3 show
step 4 say left duncan 1 show cyan
step 5 say right soldier 3 show

# Duncan looks behind him and back before the button.
step 6
	say left duncan 1 show cyan
	turn friend_3
	wait 0.5
	turn friend_3
	wait 0.5
	next

# And once more while the soldier owns up.
step 7
	say right soldier 2 show white
	turn friend_3
	wait 0.5
	turn friend_3
	wait 0.5
	next

# Stage 102: Kundu runs in: he followed the demon king's smell until it vanished. Hearing that the party
# lost Duncan, he tells of his own dead warriors, refuses to go with the "little kids" and runs off to fight
# alone. He was not in the party, and his end keeps him out of it (stages.story). Lines:
# data/texts/story_102.tsv.
scene 102 kundu

step 1
	arrive npc_friend_5_show_right
	center
	say left player 1 pause

step 2 say right kundu 2 pause
step 3 say left robin 3 show cyan
step 4 say right kundu 3 show
step 5 say right kundu 2 show
step 6 say right kundu 3 show
step 7 say left player 2 show center white

# As the button shows, Kundu turns and runs off to the right; the hero calls after him meanwhile.
step 8
	say right kundu 3 show
	wait 0.5
	next
	npc npc_friend_5_obj_go_right_and_hide

step 9 say left player 3 show center white

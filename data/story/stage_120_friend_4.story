# Stage 120: Aron runs in and greets the party; Robin thanks him for the victory. He asks after Duncan,
# grieves to hear that he is gone, urges them to fight to the end and runs off again. He was not in the
# party, and his end keeps him out of it (stages.story). Lines: data/texts/story_120.tsv.
scene 120 friend_4

step 1
	arrive npc_friend_4_show_right
	say left player 1 pause center

step 2 say right aron 1 pause
step 3 say left robin 3 show cyan
step 4 say left robin 2 show cyan
step 5 say right aron 3 show
step 6 say right aron 2 show
step 7 say left robin 3 show cyan
step 8 say right aron 2 show
step 9 say left player 3 show center white
step 10 say right aron 2 show
step 11 say right aron 2 show

# As the button shows, Aron turns and runs off to the right.
step 12
	say right aron 1 show
	wait 0.5
	next
	npc npc_friend_4_obj_go_right_and_hide

step 13 say left player 3 show center white

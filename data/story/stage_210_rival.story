# Stage 210: Elisha runs in and tells of the curse of darkness: her father holds the demon king inside
# himself, for the demon king, when he dies, moves on to someone else. She will not say who her father is
# and runs off. It grants nothing; its end keeps her out of the party. Lines: data/texts/story_210.tsv.
scene 210 rival

step 1
	arrive npc_friend_2_show_right
	say left player 2 pause center

step 2 say right elisha 2 pause
step 3 say right elisha 3 show
step 4 say left robin 1 show cyan
step 5 say right elisha 2 show
step 6 say right elisha 2 show
step 7 say right elisha 2 show
step 8 say left robin 3 show cyan
step 9 say right elisha 1 show
step 10 say right elisha 2 show

# She runs off once the button shows.
step 11
	say right elisha 3 show
	wait 0.5
	next
	npc npc_friend_2_go_right

step 12 say left player 1 show center white
step 13 say left player 3 show center white
